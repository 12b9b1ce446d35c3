#pragma once

#include "engine/host.h"
#include "solver/winnable_deal.h"
#include "store/game_options.h"
#include "ui/help_window.h"
#include "ui/lazy_dialog.h"
#include "ui/pat_menu.h"

#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QTimer>

#include <memory>

class All_Stats;
class QDialog;
class TAboutBox;
class TAdImage;
class TAllScrDlg;
class TBackgroundSearch;
class TCardBackDlg;
class TChooseDlg;
class TChooseGameDlg;
class TDealCommands;
class TDialogRunner;
class TGameTopics;
class TGame;
class THintCommand;
class TKeyPlay;
class TLoseDlg;
class TOneScrDlg;
class TRand;
class TTableNotice;
class TTableView;
class TWelcomeDlg;
class TWhoAreYouDlg;

// Where the window keeps its files and how it shows its dialogs; the program takes the
// defaults, tests their own.
struct TFormSetup {
    QString SettingsFolder;          // empty: the user's configuration folder
    QString LegacyFolder;            // empty: the current folder
    QString HelpPath;                // empty: "Qmoor.hlp" beside the program
    QString AdFolder;                // empty: the banner library beside the program
    TDialogRunner* Runner = nullptr; // null: real modal dialogs
};

// The main window: the green table under the menu bar. It owns the deal generator, the
// game and the players' store for the whole run (the thread's DealRand and Game point
// at them), routes mouse, keyboard, menu and timer events to the game, counts the
// deals played, and saves everything when it closes.
class TPatForm : public QMainWindow, public TGameHost {
    Q_OBJECT
public:
    static constexpr int MinWidth = 50, MinHeight = 100;
    static constexpr int BannerHeightPx = 60;

    explicit TPatForm(const TFormSetup& Setup = {});
    ~TPatForm() override;

    // What the game asks of the window.
    TCanvas& WindowCanvas() override;
    void SetCaption(const QString& Caption) override;
    void ShowMessage(const QString& Caption, const QString& Text) override;
    void ShowLoseDialog(const QString& Caption) override;
    void Beep() override;
    bool IsShiftDown() override;
    void SetTimerEnabled(bool On) override;
    int BannerHeight() override;
    void CountWin() override;

    // Events of the window.
    void FormShow();
    void FormPaint();
    void FormResize();
    void FormKeyDown(int Key, Qt::KeyboardModifiers Shift = {});
    void FormMouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, QPoint P, bool Double);
    void FormMouseMove(QPoint P);
    void FormMouseUp(Qt::MouseButton Button, QPoint P);
    void TimerTimer();
    // Saves everything; runs once, when the window closes.
    void FormDestroy();
    // The desktop session ends: close the window as the player would, settings saved.
    void RequestClose();

    // Menu commands.
    void NewMItmClick();
    void RestartMItmClick();
    void ChooseDealMItmClick();
    void QuitMItmClick();
    void SelectMItmClick(int GameNo);
    void UndoMItmClick();
    void RedoMItmClick();
    void SetBookmarkMItmClick();
    void RestoreBookmarkMItmClick();
    void ThisStatsMItmClick();
    void AllStatsMItmClick();
    void AutoMoveMItmClick();
    void DesignMItmClick();
    void SetNameMItmClick();
    void KeepShapeMItmClick();
    void ContentsMItmClick();
    void HowMItmClick();
    void AboutMItmClick();
    void ChooseGameMItmClick();
    void ResumeMItmClick();
    void WinnableMItmClick();
    void HintMItmClick();
    // Beside the menu: full screen on and off (F11).
    void ToggleFullScreen();

    TGame& GetGame() { return *G; }
    All_Stats& GetStats() { return *Stats; }
    TTableView& Table() { return *View; }
    TKeyPlay& KeyPlay() { return *Keys; }
    THintCommand& Hint() { return *Hints; }
    // The line along the table's bottom edge that tells what a search beside it does.
    TTableNotice& TableNotice() { return *Notice; }
    // The banner across the top of the table, centred.
    TAdImage& AdImage() { return *AdImg; }
    QRect BannerBounds() const;
    bool WelcomeIsDue() const { return WelcomeDue; }
    THelpWindow* HelpWindow() const { return Help; }
    // True from a New Game with Winnable deals only on until its deal is on the table or the
    // look is given up.
    bool LookingForDeal() const { return Looking; }

    // What a look for a winnable deal may spend; tests make it short.
    THuntBudget HuntBudget;

    TPatMenu Menu;

    // The dialogs, each made when first opened and kept for every later use: making them
    // all at start-up would keep the table waiting.
    TLazyDialog<TAboutBox> AboutBox;
    TLazyDialog<TLoseDlg> LoseDlg;
    TLazyDialog<TCardBackDlg> CardBackDlg;
    TLazyDialog<TWelcomeDlg> WelcomeDlg;
    TLazyDialog<TWhoAreYouDlg> WhoAreYouDlg;
    TLazyDialog<TOneScrDlg> OneScrDlg;
    TLazyDialog<TAllScrDlg> AllScrDlg;
    TLazyDialog<TChooseDlg> ChooseDlg;
    TLazyDialog<TChooseGameDlg> ChooseGameDlg;

protected:
    void showEvent(QShowEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;

private:
    void FormCreate(const TFormSetup& Setup);
    void CreateMenus();
    void CreateExtraShortcuts();
    void FreeDialogs();
    TChooseGameDlg* MakeChooseGameDlg();
    void TakeSetup(const TFormSetup& Setup);
    void CreateBanner(const TFormSetup& Setup);
    TWindowPos StartBounds() const;
    static TWindowPos OnDesktop(TWindowPos Bounds);
    void ApplyBounds(const TWindowPos& Bounds);
    // Lays the table out for a window of Width x Height, at the screen's pixels.
    void FitTable(int Width, int Height);
    void LoadSettings(const TWindowPos& Bounds);
    void CheckCurrentGame();
    // The deal kept at the last quit, taken up instead of a new one; false when there is
    // none to take up.
    bool ResumeDeal();
    // At quitting: the deal in progress is kept when the option is on.
    void KeepDeal();
    void CountPlayed();
    void UncountUnplayed();
    // The first deal of a run, or with Winnable deals only on, the look for one.
    void StartDeal();
    // With Winnable deals only on: the first deal from First on that the solver proves
    // winnable is dealt, unless First is on the table already and is that deal.
    void LookForWinnableDeal(uint32_t First, bool FirstOnTable);
    void DealFound(const THuntResult& Found, bool FirstOnTable);
    // Any command but New Game gives the look up, and the table stays as it is.
    void StopLooking();
    bool Busy() const;
    int RunDialog(QDialog& Dialog);
    void Message(const QString& Caption, const QString& Text, QMessageBox::Icon Icon,
                 const QString& Detail = QString());
    void AfterDialog();
    void ShowHelp(const QString& Key);
    void ReportSaveFailure();
    // The bounds the settings keep: those of the window, or, on the whole screen, those it
    // had before.
    void StoreBounds();

    std::unique_ptr<TDialogRunner> OwnRunner;
    TDialogRunner* Runner = nullptr;
    QString HelpPath;
    std::unique_ptr<TRand> Rand;
    std::unique_ptr<All_Stats> Stats;
    std::unique_ptr<TGame> G;
    std::unique_ptr<TDealCommands> Deals;
    std::unique_ptr<TKeyPlay> Keys;
    std::unique_ptr<TGameTopics> Topics; // read from the help file for the game chooser
    std::unique_ptr<THintCommand> Hints;
    TTableView* View = nullptr;
    TTableNotice* Notice = nullptr;
    std::unique_ptr<TBackgroundSearch> DealHunt;
    QTimer Timer;
    TAdImage* AdImg = nullptr;
    QPointer<THelpWindow> Help;
    Qt::KeyboardModifiers EventModifiers;
    TWindowPos NormalBounds; // before the window took the whole screen
    bool FirstShow = true;
    bool BannerStarted = false;
    bool WelcomeDue = false;
    bool Destroyed = false;
    bool CloseRequested = false;
    bool Looking = false;
    int DialogDepth = 0;
};
