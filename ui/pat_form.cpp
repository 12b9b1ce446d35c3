// The main window: start-up, shut-down, the game's host, and the table's events.
#include "ui/pat_form.h"

#include "ads/ad_image.h"
#include "cards/rand.h"
#include "draw/artwork.h"
#include "engine/deal_commands.h"
#include "engine/game.h"
#include "engine/key_play.h"
#include "rules/game_table.h"
#include "store/all_stats.h"
#include "ui/about_box.h"
#include "ui/all_scr_dlg.h"
#include "ui/background_search.h"
#include "ui/card_back_dlg.h"
#include "ui/choose_dlg.h"
#include "ui/choose_game_dlg.h"
#include "ui/dialog_runner.h"
#include "ui/game_topics.h"
#include "ui/help_window.h"
#include "ui/hint_command.h"
#include "ui/message_dlgs.h"
#include "ui/one_scr_dlg.h"
#include "ui/table_notice.h"
#include "ui/table_view.h"
#include "ui/who_are_you_dlg.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <cstdlib>

TPatForm::TPatForm(const TFormSetup& Setup)
    : AboutBox([this] { return new TAboutBox(this); }),
      LoseDlg([this] { return new TLoseDlg(this); }),
      CardBackDlg([this] { return new TCardBackDlg(this, *G); }),
      WelcomeDlg([this] { return new TWelcomeDlg(this); }),
      WhoAreYouDlg([this] { return new TWhoAreYouDlg(this, *G, *Stats); }),
      OneScrDlg([this] { return new TOneScrDlg(this, *G, *Stats); }),
      AllScrDlg([this] { return new TAllScrDlg(this, *G, *Stats); }),
      ChooseDlg([this] { return new TChooseDlg(this); }),
      ChooseGameDlg([this] { return MakeChooseGameDlg(); }) {
    setWindowTitle(QStringLiteral("Quellmoor"));
    setWindowIcon(QPixmap::fromImage(TArtwork::Get().Icon));
    View = new TTableView(this);
    View->setMinimumSize(MinWidth, MinHeight - TGame::CaptionAllowance);
    setCentralWidget(View);
    Notice = new TTableNotice(View);
    connect(View, &TTableView::MouseDown, this, &TPatForm::FormMouseDown);
    connect(View, &TTableView::MouseMove, this, &TPatForm::FormMouseMove);
    connect(View, &TTableView::MouseUp, this, &TPatForm::FormMouseUp);
    connect(View, &TTableView::Painted, this, &TPatForm::FormPaint);
    connect(View, &TTableView::Resized, this, &TPatForm::FormResize);
    Timer.setInterval(50);
    connect(&Timer, &QTimer::timeout, this, &TPatForm::TimerTimer);
    FormCreate(Setup);
}

TPatForm::~TPatForm() {
    FormDestroy();
    DealHunt.reset(); // its thread ends before the game it was started for goes
    delete Help;
    FreeDialogs(); // they refer to the game and the store
    Hints.reset();
    G->Reset();
    Deals.reset();
    Keys.reset();
    G.reset();
    Game = nullptr;
    Stats.reset();
    Rand.reset();
    DealRand = nullptr;
}

void TPatForm::FormCreate(const TFormSetup& Setup) {
    FirstShow = true;
    TakeSetup(Setup);
    SeedSystemRandomFromClock();
    Rand = std::make_unique<TRand>();
    DealRand = Rand.get();
    CreateBanner(Setup);
    BannerStarted = false;
    Stats = std::make_unique<All_Stats>();
    DealHunt = std::make_unique<TBackgroundSearch>();
    Stats->SetSettingsFolder(Setup.SettingsFolder);
    Stats->SetLegacyFolder(Setup.LegacyFolder);
    const TWindowPos Bounds = StartBounds();
    G = std::make_unique<TGame>(GameTable, *this, Bounds.Width, Bounds.Height);
    Game = G.get();
    Deals = std::make_unique<TDealCommands>(*G, *Rand);
    Deals->BeforeLeave = [this] { UncountUnplayed(); };
    Keys = std::make_unique<TKeyPlay>(*G);
    Hints = std::make_unique<THintCommand>(*G, *Notice);
    Deals->AfterDeal = [this] {
        Keys->Forget();
        CountPlayed();
    };
    CreateMenus();
    ApplyBounds(Bounds);
    LoadSettings(Bounds);
    Menu.AutoMoveMItm->setChecked(G->GetAutoMove());
    Menu.KeepShapeMItm->setChecked(G->GetKeepShape());
    Menu.ResumeMItm->setChecked(Stats->ResumeOnStart);
    Menu.WinnableMItm->setChecked(Stats->WinnableOnly);
    FitTable(Bounds.Width, Bounds.Height);
    if (!ResumeDeal()) StartDeal();
    CheckCurrentGame();
}

void TPatForm::TakeSetup(const TFormSetup& Setup) {
    OwnRunner = Setup.Runner ? nullptr : std::make_unique<TModalRunner>();
    Runner = Setup.Runner ? Setup.Runner : OwnRunner.get();
    HelpPath = Setup.HelpPath.isEmpty() ? THelpWindow::DefaultPath() : Setup.HelpPath;
}

// The banner, with its library from the program's own folder; it starts on the first paint.
void TPatForm::CreateBanner(const TFormSetup& Setup) {
    TAdSeam Seam;
    Seam.LibraryFolder =
        Setup.AdFolder.isEmpty() ? QCoreApplication::applicationDirPath() : Setup.AdFolder;
    Seam.ShowMessage = [this](const QString& Caption, const QString& Text) {
        Runner->Message(nullptr, Caption, Text, QMessageBox::NoIcon);
    };
    AdImg = new TAdImage(View, Seam);
    AdImg->SetAutoLoad(false);
    AdImg->SetOptions({});
    AdImg->SetProgramID(342);
    AdImg->SetSize(ADS468x60);
    AdImg->Loaded();
}

QRect TPatForm::BannerBounds() const {
    return AdImg->geometry();
}

// The bounds of an earlier edition's settings when they are there, else of the settings
// file, at least as large as the window can be and on the desktop there is.
TWindowPos TPatForm::StartBounds() const {
    TWindowPos B;
    if (!Stats->LegacyWindowPos(B.Left, B.Top, B.Width, B.Height))
        Stats->IniWindowPos(B.Left, B.Top, B.Width, B.Height);
    B.Width = std::max(B.Width, MinWidth);
    B.Height = std::max(B.Height, MinHeight);
    return OnDesktop(B);
}

// Bounds saved on a larger desktop, or by a damaged file, would put the window where the
// player cannot see it: it is shrunk to the desktop and moved onto it.
TWindowPos TPatForm::OnDesktop(TWindowPos B) {
    const QScreen* Screen = QGuiApplication::primaryScreen();
    if (!Screen) return B;
    const QRect Desk = Screen->availableVirtualGeometry();
    B.Width = std::min(B.Width, std::max(Desk.width(), MinWidth));
    B.Height = std::min(B.Height, std::max(Desk.height(), MinHeight));
    B.Left = std::clamp(B.Left, Desk.left(), std::max(Desk.left(), Desk.right() + 1 - B.Width));
    B.Top = std::clamp(B.Top, Desk.top(), std::max(Desk.top(), Desk.bottom() + 1 - B.Height));
    return B;
}

// The window gets a table of Width x (Height - 41) under its menu bar.
void TPatForm::ApplyBounds(const TWindowPos& B) {
    move(B.Left, B.Top);
    resize(B.Width, B.Height - TGame::CaptionAllowance + menuBar()->sizeHint().height());
}

// The settings of an earlier edition are imported when they are there; otherwise the
// settings file is read, which tells whether this is a first run. The table is laid out for
// the window as it was placed, from the same bounds.
void TPatForm::LoadSettings(const TWindowPos& Bounds) {
    TGameOptions O = OptionsOf(*G);
    const bool Imported = Stats->ReadLegacy(O);
    WelcomeDue = !Imported && Stats->ReadSettings(O);
    O.Window = Bounds;
    ApplyOptions(O, *G);
}

void TPatForm::FreeDialogs() {
    AboutBox.Free();
    LoseDlg.Free();
    CardBackDlg.Free();
    WelcomeDlg.Free();
    WhoAreYouDlg.Free();
    OneScrDlg.Free();
    AllScrDlg.Free();
    ChooseDlg.Free();
    ChooseGameDlg.Free();
}

void TPatForm::showEvent(QShowEvent* Event) {
    QMainWindow::showEvent(Event);
    if (!FirstShow) return;
    FirstShow = false;
    // On a screen of another pixel ratio the table is kept at that screen's pixels.
    if (QWindow* W = windowHandle())
        connect(W, &QWindow::screenChanged, this, &TPatForm::FormResize);
    // The first-run dialogs come once the window is up, from the event loop.
    QMetaObject::invokeMethod(this, &TPatForm::FormShow, Qt::QueuedConnection);
}

void TPatForm::FormShow() {
    if (const QString Notice = Stats->TakeSettingsMessage(); !Notice.isEmpty())
        Message(QStringLiteral("Quellmoor"), Notice, QMessageBox::Warning);
    if (G->AskName) RunDialog(*WhoAreYouDlg);
    if (WelcomeDue) {
        WelcomeDue = false;
        RunDialog(*WelcomeDlg);
    }
}

void TPatForm::FormPaint() {
    if (BannerStarted) return;
    BannerStarted = true;
    if (!AdImg->Start()) AdImg->SetNetworkIsUp(false);
    // For timing the start-up only: once the screen holds the table, the program stops at
    // once, saving nothing.
    if (qEnvironmentVariableIsSet("QUELLMOOR_EXIT_AFTER_FIRST_PAINT"))
        QMetaObject::invokeMethod(
            this,
            [] {
                QGuiApplication::sync(); // the server has drawn what was sent
                std::_Exit(0);
            },
            Qt::QueuedConnection);
}

void TPatForm::FormResize() {
    const int W = std::max(View->width(), MinWidth);
    const int H = std::max(View->height() + TGame::CaptionAllowance, MinHeight);
    if (AdImg) AdImg->move(AdImg->width() < W ? (W - AdImg->width()) / 2 : 0, 0);
    // Marks and a flight of a hint are of the old layout.
    if (Hints && Hints->Showing()) Hints->Cancel();
    if (G) FitTable(W, H);
}

void TPatForm::FitTable(int Width, int Height) {
    G->SetPixelRatio(View->Ratio());
    const int Area = G->DevicePixels(Height - TGame::CaptionAllowance);
    View->FitImage(G->DevicePixels(Width), Area);
    G->Resize(View->Canvas(), G->DevicePixels(Width), Area + TGame::CaptionAllowance);
}

int TPatForm::BannerHeight() {
    return G ? G->DevicePixels(BannerHeightPx) : BannerHeightPx;
}

void TPatForm::keyPressEvent(QKeyEvent* Event) {
    FormKeyDown(Event->key(), Event->modifiers());
    QMainWindow::keyPressEvent(Event);
}

// Escape minimizes, unless it puts back cards picked by the keys; the arrows, Space and
// Return play, and with Shift, Space and Return double-click.
void TPatForm::FormKeyDown(int Key, Qt::KeyboardModifiers Shift) {
    if (Destroyed || DialogDepth > 0) return;
    // Any key but a modifier pressed on its own ends a hint under way.
    if (Key != Qt::Key_Shift && Key != Qt::Key_Control && Key != Qt::Key_Alt && Key != Qt::Key_Meta)
        Hints->Cancel();
    switch (Key) {
    case Qt::Key_Escape:
        if (!Keys->PutBack()) showMinimized();
        return;
    case Qt::Key_Left: Keys->Move(TKeyPlay::Left); return;
    case Qt::Key_Right: Keys->Move(TKeyPlay::Right); return;
    case Qt::Key_Up: Keys->Move(TKeyPlay::Up); return;
    case Qt::Key_Down: Keys->Move(TKeyPlay::Down); return;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        StopLooking();
        if (Shift.testFlag(Qt::ShiftModifier))
            Keys->DoublePress();
        else
            Keys->Press();
        return;
    default: return;
    }
}

// Presses and double clicks wait while cards are in hand; moves and releases do not. A press
// ends a hint under way (putting back cards it flies); moves and releases leave the cards
// a hint flies alone.
void TPatForm::FormMouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, QPoint P,
                             bool Double) {
    EventModifiers = Shift;
    if (Destroyed) return;
    Hints->Cancel();
    if (G->InHand) return;
    if (Button != Qt::MiddleButton) StopLooking(); // a peek changes nothing
    TCanvas& C = View->Canvas();
    switch (Button) {
    case Qt::LeftButton:
        if (Double)
            G->DoublePress(C, P);
        else
            G->PressCard(C, P);
        return;
    case Qt::RightButton: G->RightPress(C, P); return;
    case Qt::MiddleButton:
        if (!Double) G->Peek(C, P);
        return;
    default: return;
    }
}

void TPatForm::FormMouseMove(QPoint P) {
    if (!Destroyed && !Hints->HoldsCards()) G->DragTo(View->Canvas(), P);
}

void TPatForm::FormMouseUp(Qt::MouseButton Button, QPoint P) {
    if (Destroyed || Hints->HoldsCards()) return;
    TCanvas& C = View->Canvas();
    if (Button == Qt::LeftButton)
        G->Release(C, P);
    else if (Button == Qt::RightButton || Button == Qt::MiddleButton)
        G->RepaintWindow(); // takes a peeked card away
}

// Once the last card has landed, the keyboard's focus leaves a card that flew.
void TPatForm::TimerTimer() {
    if (!G->IsAnimating()) return;
    G->TimerStep(View->Canvas());
    if (!G->IsAnimating()) Keys->Settle();
}

void TPatForm::closeEvent(QCloseEvent* Event) {
    FormDestroy();
    Event->accept();
}

void TPatForm::FormDestroy() {
    if (Destroyed) return;
    Destroyed = true;
    StopLooking();
    Hints->Cancel();
    Timer.stop();
    UncountUnplayed();
    StoreBounds();
    KeepDeal();
    if (!Stats->SaveSettings(*G)) ReportSaveFailure();
    if (Help) Help->close();
}

void TPatForm::ReportSaveFailure() {
    const QString Text = QStringLiteral("Couldn't write to the INI file.");
    // When the session is ending nobody is there to answer a message box.
    if (CloseRequested)
        qWarning("Quellmoor: %s (%s)", qPrintable(Text), qPrintable(Stats->SaveError()));
    else
        Message(QStringLiteral("Quellmoor Error"), Text, QMessageBox::Warning, Stats->SaveError());
}

void TPatForm::RequestClose() {
    if (CloseRequested) return;
    CloseRequested = true;
    // Open dialogs give way first, so that whatever waits on them finishes before the save.
    for (QWidget* W : QApplication::topLevelWidgets())
        if (auto* D = qobject_cast<QDialog*>(W); D && D->isVisible()) D->reject();
    if (DialogDepth == 0) close();
}

int TPatForm::RunDialog(QDialog& Dialog) {
    if (CloseRequested) return QDialog::Rejected;
    ++DialogDepth;
    const int Result = Runner->Run(Dialog);
    --DialogDepth;
    AfterDialog();
    return Result;
}

void TPatForm::Message(const QString& Caption, const QString& Text, QMessageBox::Icon Icon,
                       const QString& Detail) {
    if (CloseRequested) return;
    ++DialogDepth;
    Runner->Message(this, Caption, Text, Icon, Detail);
    --DialogDepth;
    AfterDialog();
}

// A close asked for while a dialog was open happens once every dialog has returned.
void TPatForm::AfterDialog() {
    if (CloseRequested && DialogDepth == 0)
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

TCanvas& TPatForm::WindowCanvas() {
    return View->Canvas();
}

void TPatForm::SetCaption(const QString& Caption) {
    setWindowTitle(Caption);
}

void TPatForm::ShowMessage(const QString& Caption, const QString& Text) {
    Message(Caption, Text, QMessageBox::NoIcon);
}

void TPatForm::ShowLoseDialog(const QString& Caption) {
    LoseDlg->setWindowTitle(Caption);
    RunDialog(*LoseDlg);
}

void TPatForm::Beep() {
    QApplication::beep();
}

// The Shift key as it was at the mouse event being handled.
bool TPatForm::IsShiftDown() {
    return EventModifiers.testFlag(Qt::ShiftModifier);
}

void TPatForm::SetTimerEnabled(bool On) {
    if (!On)
        Timer.stop();
    else if (!Timer.isActive())
        Timer.start();
}

void TPatForm::CountWin() {
    Stats->AddWon(G->PlayerIndex, G->GetGameIndex());
}

void TPatForm::CountPlayed() {
    Stats->AddPlayed(G->PlayerIndex, G->GetGameIndex(), 1);
    Stats->NoteRecent(G->GetGameIndex());
}

// A deal the player never touched was counted when it started; leaving it takes that back.
void TPatForm::UncountUnplayed() {
    if (!G->IsPlayed()) Stats->AddPlayed(G->PlayerIndex, G->GetGameIndex(), -1);
}

bool TPatForm::Busy() const {
    return G->IsAnimating();
}
