// Loading the banner library and looking up its entry points.
#include "ads/ad_library.h"

#include <QDir>
#include <QFile>

#include <dlfcn.h>

TAdLibrary::TAdLibrary(const QString& Folder, const TReport& Report) : Report(Report) {
    if (!Load(Folder)) Report(QStringLiteral("Couldn't load ") + FileName);
    BindAll();
}

TAdLibrary::~TAdLibrary() {
    if (Lib.isLoaded()) Lib.unload();
}

// By full path only: loaded by bare name, or from a relative folder, a library of the same
// name planted in the current folder or on the search path would run inside the game.
bool TAdLibrary::Load(const QString& Folder) {
    if (Folder.isEmpty() || !QDir::isAbsolutePath(Folder)) return false;
    const QString Path = QDir(Folder).absoluteFilePath(FileName);
    if (!QFile::exists(Path)) return false;
    Lib.setFileName(Path);
    if (!Lib.load()) return false;
    // Asking the loader for a library it already holds gives its handle without loading it
    // again; the extra reference is dropped at once, and the handle lives until the unload.
    NativeHandle = dlopen(QFile::encodeName(Path).constData(), RTLD_LAZY | RTLD_NOLOAD);
    if (NativeHandle) dlclose(NativeHandle);
    return true;
}

// In the order the library's makers list them, so that the messages of a missing library
// come in that order too.
void TAdLibrary::BindAll() {
    Bind(Startup, "_Startup");
    Bind(Paint, "_Paint");
    Bind(OnClick, "_OnClick");
    Bind(SetCallback, "_SetCallback");
    Bind(SetNetworkCallback, "_SetNetworkCallback");
    Bind(SetAdRecordedCallback, "_SetAdRecordedCallback");
    Bind(SetBandwidthThrottle, "_SetBandwidthThrottle");
    Bind(SetMinimumAdDisplayTime, "_SetMinimumAdDisplayTime");
    Bind(IsConnectOkay, "_IsConnectOkay");
    Bind(RetryConnect, "_RetryConnect");
    Bind(SetNetworkState, "_SetNetworkState");
    Bind(SetProxy, "_SetProxy");
    Bind(GetStatus, "_GetStatus");
    Bind(UseDefaultAd, "_UseDefaultAd");
    Bind(Shutdown, "_Shutdown");
    Bind(DebugTriggerEvent, "_debugTriggerEvent");
}

template <typename F> void TAdLibrary::Bind(F*& Entry, const char* Name) {
    // QLibrary::resolve would load a library that is not loaded yet, by its bare name.
    if (Lib.isLoaded()) Entry = reinterpret_cast<F*>(Lib.resolve(Name));
    if (!Entry) Report(QStringLiteral("Couldn't find address of ") + QLatin1String(Name));
}
