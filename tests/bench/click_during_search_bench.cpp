// What a click on the table costs while a search runs beside it, as a hint's does: from the
// press to the window showing the table again (the press, the release, and the paint that
// the update asks for). Klondike's stock is clicked, which moves a card from the stock to
// the waste, or turns the waste back. Argument 0: nothing else runs; 1: a search of a
// Klondike deal runs on its own thread throughout, started again whenever it ends; 2: a
// hint is searching when the click comes, so the click also stops that search and waits
// for its thread to end; 3: the same with a look for a winnable deal (New Game with
// Winnable deals only on), which the click ends.
// The median and the longest click, in milliseconds, are the counters median_ms and max_ms;
// paints_a_click shows that each click was painted.
#include "engine/game.h"
#include "solver/solver.h"
#include "stacks/stack.h"
#include "store/all_stats.h"
#include "ui/background_search.h"
#include "ui/dialog_runner.h"
#include "ui/hint_command.h"
#include "ui/pat_form.h"
#include "ui/table_view.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

namespace {

// Dialogs and messages answered at once, so that nothing waits.
class TQuietRunner : public TDialogRunner {
public:
    int Run(QDialog&) override { return 0; }
    void Message(QWidget*, const QString&, const QString&, QMessageBox::Icon,
                 const QString&) override {}
};

// A window on settings of its own: a known player, no banner library, no automatic moves.
struct TBenchWindow {
    QTemporaryDir Temp;
    TQuietRunner Runner;
    std::unique_ptr<TPatForm> Form;

    TBenchWindow() {
        QDir(Temp.path()).mkpath("config");
        QFile Ini(Temp.filePath("config/Qmoor.Ini"));
        if (Ini.open(QIODevice::WriteOnly))
            Ini.write("[Options]\nVersion=2.2\nInitial=Klondike\nAsk4Name=0\nUser0=Ann\n"
                      "AutoMove=0\nwidth=800\nheight=600\n");
        Ini.close();
        TFormSetup S;
        S.SettingsFolder = Temp.filePath("config");
        S.LegacyFolder = Temp.path();
        S.AdFolder = Temp.path();
        S.Runner = &Runner;
        Form = std::make_unique<TPatForm>(S);
        Form->show();
        QApplication::processEvents();
    }
};

void StartSearch(TBackgroundSearch& Search) {
    Search.Start([](const std::atomic<bool>& Stop) {
        TBudget B{100000000, 30, 512};
        B.Stop = &Stop;
        TSolver(gnKlondike, 6).Solve(B);
        return TBackgroundSearch::TAnswer();
    });
}

void BM_ClickWhileSearching(benchmark::State& State) {
    TBenchWindow W;
    TGame& G = W.Form->GetGame();
    const TStack& Stock = *G.GetStack(G.StockIdx);
    const QPoint P(Stock.X + G.CardWidth / 2, Stock.Y + G.CardHeight / 2);
    TBackgroundSearch Search;
    std::vector<double> Ms;
    W.Form->Hint().Budget = {100000000, 30, 512};
    int Paints = 0;
    QObject::connect(&W.Form->Table(), &TTableView::Painted, [&Paints] { ++Paints; });
    W.Form->GetStats().WinnableOnly = State.range(0) == 3;
    for (auto _ : State) {
        if (State.range(0) == 1 && !Search.Running()) StartSearch(Search);
        if (State.range(0) == 2) {
            W.Form->Menu.HintMItm->trigger();
            std::this_thread::sleep_for(std::chrono::milliseconds(5)); // well under way
        }
        if (State.range(0) == 3) {
            W.Form->Menu.NewMItm->trigger();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        const auto Began = std::chrono::steady_clock::now();
        W.Form->FormMouseDown(Qt::LeftButton, {}, P, false);
        W.Form->FormMouseUp(Qt::LeftButton, P);
        QApplication::processEvents(); // the paint the click's update asks for
        const std::chrono::duration<double> Took = std::chrono::steady_clock::now() - Began;
        State.SetIterationTime(Took.count());
        Ms.push_back(Took.count() * 1000);
    }
    Search.Cancel();
    std::sort(Ms.begin(), Ms.end());
    State.counters["median_ms"] = Ms[Ms.size() / 2];
    State.counters["max_ms"] = Ms.back();
    State.counters["paints_a_click"] = double(Paints) / double(Ms.size());
}
BENCHMARK(BM_ClickWhileSearching)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Iterations(500)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
