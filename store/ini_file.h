#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

// No settings file of ours comes anywhere near this; a bigger one is not ours, and a save
// never writes one.
inline constexpr qint64 MaxIniFileSize = 4 * 1024 * 1024;

// A settings file in the sectioned text format: "[Section]" lines, each followed by its
// "Key=Value" lines. The file is read whole and checked before anything in it is believed.
// Sections and keys are matched with the letters A to Z in either case, as the format has
// always been read; what is written is spelt exactly as given.
class TIniFile {
public:
    enum TState {
        Missing,    // no file
        Sound,      // text this format can read, every line understood
        Damaged,    // empty, binary, not UTF-8, too large, or a line that is none of the above
        Unreadable, // there, but not a file that can be read
    };

    TIniFile();
    ~TIniFile();
    TIniFile(const TIniFile&) = delete;
    TIniFile& operator=(const TIniFile&) = delete;

    // Anything but Sound yields no values and leaves an empty file to write into.
    TState Read(const QString& Path);
    // The same for contents at hand: Sound or Damaged.
    TState Parse(const QByteArray& Bytes);
    TState State() const { return FileState; }
    const QString& Problem() const { return Why; }  // why the file is not Sound
    const QByteArray& Bytes() const { return Raw; } // the file as read

    std::optional<QString> Value(const QString& Section, const QString& Key) const;
    // Replaces the value or adds the key at the end of its section (the section at the end
    // of the file); a section or key that was spelt otherwise is spelt as given from now on.
    void SetValue(const QString& Section, const QString& Key, const QString& Value);
    // The whole file: sections and keys in file order, "Key=Value" lines without blanks.
    QByteArray Text() const;

private:
    void Refuse(TState State, const QString& Problem);
    void RespellSection(const QByteArray& Section);

    struct TData;
    std::unique_ptr<TData> D;
    TState FileState = Missing;
    QString Why;
    QByteArray Raw;
};

// An unused name beside Path for keeping a file the program could not use, or would replace:
// Path + "." + Why + "-" + the local date and time ("Qmoor.Ini.damaged-20240131-235959").
QString KeptAsideName(const QString& Path, const char* Why = "damaged");

// A path in quotes, as messages show it.
QString QuotedPath(const QString& Path);
