// How long opening each skill sheet takes: building it from its table, then showing and painting
// it once. A benchmark that prints figures, not a test; run it on the offscreen platform:
//   QT_QPA_PLATFORM=offscreen ./build/dev/skillcost/skill_sheet_bench [--cold]
// By default the chooser is shown first, as in the program; --cold opens the first sheet in a
// program that has drawn nothing yet.
#include "common/app_look.h"
#include "common/class_chooser_window.h"
#include "common/messenger.h"
#include "common/window_lifecycle.h"
#include "skillcost/skill_sheet_window.h"
#include "skillcost/skillcost_tables.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string_view>
#include <vector>

using namespace vantor;

namespace {

// The sheets show no messages; a calculation is not part of opening one.
class SilentMessenger final : public Messenger {
public:
    void showMessage(std::string_view, MessageKind) override {}
};

// The chooser is shown here without opening anything.
class NoWindows final : public Windows {
public:
    void load(std::string_view) override {}
    void show(std::string_view) override {}
    void hide(std::string_view) override {}
    void unload(std::string_view) override {}
};

double openAndPaint(QWidget &window, const QElapsedTimer &timer)
{
    window.show();
    window.repaint();
    QCoreApplication::processEvents();
    return timer.nsecsElapsed() / 1e6;
}

}  // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    applyApplicationLook(app);
    SilentMessenger messenger;
    constexpr int kRuns = 40;

    // A player always comes to a sheet through the chooser, so the program has drawn the
    // interface font and an option button before; the first sheet is timed after that too.
    if (argc < 2 || std::string_view(argv[1]) != "--cold") {
        NoWindows windows;
        std::int16_t choice = 0;
        ClassChooserWindow chooser(kCselectTable, &skillSheetName, choice, windows, messenger);
        QElapsedTimer timer;
        timer.start();
        std::printf("chooser first opening: %.2f ms\n", openAndPaint(chooser, timer));
    }

    std::printf("sheet       build ms (median, max)   open ms: build + show + first paint (first, median, max)\n");
    for (int number = 1; number <= 6; ++number) {
        std::vector<double> builds;
        std::vector<double> opens;
        for (int run = 0; run < kRuns; ++run) {
            QElapsedTimer timer;
            timer.start();
            auto window = std::make_unique<SkillSheetWindow>(skillSheetTable(CharacterClass(number))->table(),
                                                             CharacterClass(number), messenger);
            const qint64 built = timer.nsecsElapsed();
            const double opened = openAndPaint(*window, timer);
            builds.push_back(built / 1e6);
            opens.push_back(opened);
            window.reset();
            QCoreApplication::processEvents();
        }
        // The very first opening also loads the glyphs and the style's pictures once.
        const double first = opens.front();
        std::ranges::sort(builds);
        std::ranges::sort(opens);
        std::printf("skillcalc%d  %6.2f  %6.2f            %6.2f  %6.2f  %6.2f\n", number, builds[kRuns / 2],
                    builds.back(), first, opens[kRuns / 2], opens.back());
    }
    return 0;
}
