// How long opening each skill sheet takes: building it from its table, then showing and painting
// it once. A benchmark that prints figures, not a test; run it on the offscreen platform:
//   QT_QPA_PLATFORM=offscreen ./build/dev/skillcost/skill_sheet_bench
#include "common/app_look.h"
#include "common/messenger.h"
#include "skillcost/skill_sheet_window.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

using namespace vantor;

namespace {

// The sheets show no messages; a calculation is not part of opening one.
class SilentMessenger final : public Messenger {
public:
    void showMessage(std::string_view, MessageKind) override {}
};

}  // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    applyApplicationLook(app);
    SilentMessenger messenger;
    constexpr int kRuns = 40;

    std::printf("sheet       build ms (median, max)   open ms: build + show + first paint (first, median, max)\n");
    for (int number = 1; number <= 6; ++number) {
        std::vector<double> builds;
        std::vector<double> opens;
        for (int run = 0; run < kRuns; ++run) {
            QElapsedTimer timer;
            timer.start();
            auto window = std::make_unique<SkillSheetWindow>(number, messenger);
            const qint64 built = timer.nsecsElapsed();
            window->show();
            window->repaint();
            QCoreApplication::processEvents();
            const qint64 opened = timer.nsecsElapsed();
            builds.push_back(built / 1e6);
            opens.push_back(opened / 1e6);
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
