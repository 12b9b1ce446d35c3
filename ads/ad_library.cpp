// Loading the banner library and looking up its entry points.
#include "ads/ad_library.h"

#include <QDir>
#include <QFile>

#include <dlfcn.h>

TAdLibrary::TAdLibrary(const QString& Folder, const TReport& Report) {
    if (!Load(Folder)) Report(QStringLiteral("Couldn't load ") + FileName);
    BindAll(Report);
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
void TAdLibrary::BindAll(const TReport& Report) {
    Bind(Startup, "_Startup", Report);
    Bind(Paint, "_Paint", Report);
    Bind(OnClick, "_OnClick", Report);
    Bind(SetCallback, "_SetCallback", Report);
    Bind(SetNetworkCallback, "_SetNetworkCallback", Report);
    Bind(SetAdRecordedCallback, "_SetAdRecordedCallback", Report);
    Bind(SetBandwidthThrottle, "_SetBandwidthThrottle", Report);
    Bind(SetMinimumAdDisplayTime, "_SetMinimumAdDisplayTime", Report);
    Bind(IsConnectOkay, "_IsConnectOkay", Report);
    Bind(RetryConnect, "_RetryConnect", Report);
    Bind(SetNetworkState, "_SetNetworkState", Report);
    Bind(SetProxy, "_SetProxy", Report);
    Bind(GetStatus, "_GetStatus", Report);
    Bind(UseDefaultAd, "_UseDefaultAd", Report);
    Bind(Shutdown, "_Shutdown", Report);
    Bind(DebugTriggerEvent, "_debugTriggerEvent", Report);
}

template <typename F> void TAdLibrary::Bind(F*& Entry, const char* Name, const TReport& Report) {
    // QLibrary::resolve would load a library that is not loaded yet, by its bare name.
    if (Lib.isLoaded()) Entry = reinterpret_cast<F*>(Lib.resolve(Name));
    if (!Entry) Report(QStringLiteral("Couldn't find address of ") + QLatin1String(Name));
}
