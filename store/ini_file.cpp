#include "store/ini_file.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStringDecoder>

// SimpleIni as packaged keeps its template bodies behind SI_IMPLEMENTATION; this is the one
// file that uses it, on plain char strings (UTF-8 throughout), so it needs no converter.
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

#include <string>

struct TIniFile::TData {
    CSimpleIniA Ini{/*IsUtf8*/ true, /*MultiKey*/ false, /*MultiLine*/ false};
    QSet<QByteArray> Spelt; // sections already spelt as asked
};

namespace {

bool IsBlank(char C) {
    return C == ' ' || C == '\t' || C == '\r' || C == '\n';
}

QByteArray TrimmedLine(QByteArrayView Line) {
    qsizetype B = 0, E = Line.size();
    while (B < E && IsBlank(Line[B])) ++B;
    while (E > B && IsBlank(Line[E - 1])) --E;
    return Line.sliced(B, E - B).toByteArray();
}

// A line the format reads: blank, a comment, a section or a key with a value.
bool LineUnderstood(const QByteArray& Line) {
    if (Line.isEmpty() || Line[0] == ';' || Line[0] == '#') return true;
    if (Line[0] == '[') return Line.contains(']');
    return Line.indexOf('=') > 0;
}

// Why Text cannot be read as a settings file, or an empty string when it can.
QString TextProblem(const QByteArray& Text) {
    if (TrimmedLine(Text).isEmpty()) return QStringLiteral("it is empty");
    if (Text.contains('\0')) return QStringLiteral("it is not a text file");
    QStringDecoder Utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    (void)QString(Utf8(Text));
    if (Utf8.hasError()) return QStringLiteral("it is not UTF-8 text");
    int Number = 1;
    for (qsizetype B = 0; B <= Text.size(); ++Number) {
        qsizetype E = Text.indexOf('\n', B);
        if (E < 0) E = Text.size();
        if (!LineUnderstood(TrimmedLine(QByteArrayView(Text).sliced(B, E - B))))
            return QStringLiteral("line %1 is not a setting").arg(Number);
        B = E + 1;
    }
    return {};
}

// The parser ends a line at a carriage return as at a line feed; so does the check, or a
// line the check passed whole would be read as two.
QByteArray WithLineFeeds(QByteArray Text) {
    return Text.replace("\r\n", "\n").replace('\r', '\n');
}

// A byte order mark is dropped where a line begins (after its blanks), as at the start of
// the file: otherwise a key that begins with one is read as a key here but, saved as the
// first line of a file, loses its mark and reads as a section or a comment.
QByteArray WithoutByteOrderMarks(const QByteArray& Text) {
    static const QByteArray Mark = "\xEF\xBB\xBF";
    QByteArray Out;
    Out.reserve(Text.size());
    bool LineStart = true;
    for (qsizetype I = 0; I < Text.size(); ++I) {
        if (LineStart && QByteArrayView(Text).sliced(I).startsWith(Mark)) {
            I += Mark.size() - 1;
            continue;
        }
        const char C = Text[I];
        LineStart = C == '\n' || (LineStart && (C == ' ' || C == '\t'));
        Out += C;
    }
    return Out;
}

} // namespace

TIniFile::TIniFile() : D(std::make_unique<TData>()) {
    D->Ini.SetSpaces(false);
}

TIniFile::~TIniFile() = default;

void TIniFile::Refuse(TState State, const QString& Problem) {
    FileState = State;
    Why = Problem;
    D->Ini.Reset();
    D->Spelt.clear();
}

TIniFile::TState TIniFile::Read(const QString& Path) {
    Refuse(Missing, {});
    Raw.clear();
    const QFileInfo Info(Path);
    if (!Info.exists() && !Info.isSymLink()) return FileState;
    if (!Info.isFile()) {
        Refuse(Unreadable, QStringLiteral("it is not a file"));
        return FileState;
    }
    QFile F(Path);
    if (!F.open(QIODevice::ReadOnly)) {
        Refuse(Unreadable, F.errorString());
        return FileState;
    }
    Raw = F.read(MaxIniFileSize + 1);
    if (F.error() != QFileDevice::NoError) {
        Refuse(Unreadable, F.errorString());
        return FileState;
    }
    return Parse(Raw);
}

TIniFile::TState TIniFile::Parse(const QByteArray& Bytes) {
    Refuse(Missing, {});
    Raw = Bytes;
    if (Raw.size() > MaxIniFileSize) {
        Refuse(Damaged, QStringLiteral("it is far too large"));
        return FileState;
    }
    const QByteArray Text = WithoutByteOrderMarks(WithLineFeeds(Raw));
    if (QString Problem = TextProblem(Text); !Problem.isEmpty()) {
        Refuse(Damaged, Problem);
        return FileState;
    }
    if (D->Ini.LoadData(Text.constData(), size_t(Text.size())) < 0) {
        Refuse(Damaged, QStringLiteral("it could not be parsed"));
        return FileState;
    }
    FileState = Sound;
    return FileState;
}

std::optional<QString> TIniFile::Value(const QString& Section, const QString& Key) const {
    const char* V = D->Ini.GetValue(Section.toUtf8().constData(), Key.toUtf8().constData());
    if (!V) return std::nullopt;
    return QString::fromUtf8(V);
}

// Gives a section that the file spells otherwise ("stats for ann") the spelling asked for,
// keeping its keys in their order.
void TIniFile::RespellSection(const QByteArray& Section) {
    if (D->Spelt.contains(Section)) return;
    D->Spelt.insert(Section);
    CSimpleIniA& Ini = D->Ini;
    CSimpleIniA::TNamesDepend Sections;
    Ini.GetAllSections(Sections);
    const SI_NoCase<char> Less;
    for (const auto& S : Sections) {
        if (Less(S.pItem, Section.constData()) || Less(Section.constData(), S.pItem)) continue;
        if (Section == S.pItem) return;
        CSimpleIniA::TNamesDepend Keys;
        Ini.GetAllKeys(S.pItem, Keys);
        Keys.sort(CSimpleIniA::Entry::LoadOrder());
        std::vector<std::pair<std::string, std::string>> Entries;
        for (const auto& K : Keys) Entries.emplace_back(K.pItem, Ini.GetValue(S.pItem, K.pItem));
        const std::string Old = S.pItem;
        Ini.Delete(Old.c_str(), nullptr);
        Ini.SetValue(Section.constData(), nullptr, nullptr);
        for (const auto& [K, V] : Entries) Ini.SetValue(Section.constData(), K.c_str(), V.c_str());
        return;
    }
}

void TIniFile::SetValue(const QString& Section, const QString& Key, const QString& Value) {
    CSimpleIniA& Ini = D->Ini;
    const QByteArray S = Section.toUtf8(), K = Key.toUtf8(), V = Value.toUtf8();
    RespellSection(S);
    if (const CSimpleIniA::TKeyVal* Keys = Ini.GetSection(S.constData())) {
        const auto Found = Keys->find(CSimpleIniA::Entry(K.constData()));
        if (Found != Keys->end() && K != Found->first.pItem)
            Ini.Delete(S.constData(), K.constData());
    }
    Ini.SetValue(S.constData(), K.constData(), V.constData());
}

QByteArray TIniFile::Text() const {
    std::string Out;
    if (D->Ini.Save(Out) < 0) return {};
    return QByteArray(Out.data(), qsizetype(Out.size()));
}

QString KeptAsideName(const QString& Path, const char* Why) {
    const QString Base = Path + QLatin1Char('.') + QLatin1String(Why) + QLatin1Char('-') +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString Name = Base;
    for (int N = 2; QFileInfo(Name).exists() || QFileInfo(Name).isSymLink(); ++N)
        Name = Base + QLatin1Char('-') + QString::number(N);
    return Name;
}

QString QuotedPath(const QString& Path) {
    return QLatin1Char('"') + QDir::toNativeSeparators(Path) + QLatin1Char('"');
}
