// Times the rotation calculator's longest clicks and prints the figures; not a test.
#include "damage/rotation.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

using namespace vantor;

namespace {

struct Case {
    const char *what;
    std::string castTime;  // for every slot; empty keeps each slot's default
    std::string timeWindow;
};

// Runs the whole click (checks, clock, result text) a few times; gives the fastest and the
// median time in milliseconds and what the click ended with.
void measure(const Case &c, int runs)
{
    RotationTexts texts{.attack = "900", .itemAmp = "55", .timeWindow = c.timeWindow};
    for (std::size_t i = 0; i < kSkillSlotCount; ++i) {
        const SkillSlotDefaults &slot = kSkillSlots[i];
        texts.skillSlots[i] = {true, c.castTime.empty() ? slot.castTime : std::string_view(c.castTime),
                               slot.amplification, slot.bonusAttack};
    }
    std::vector<double> times;
    std::string ending;
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        const Outcome outcome = simulateRotation(texts);
        const auto stop = std::chrono::steady_clock::now();
        times.push_back(std::chrono::duration<double, std::milli>(stop - start).count());
        if (outcome.hasResult()) {
            const std::string &text = outcome.resultText();
            const auto from = text.find("총 ", text.find("- 스킬 사용 횟수"));
            ending = "result, " + text.substr(from, text.find("\r\n", from) - from);
        } else {
            ending = "message: " + outcome.shownMessage().text;
        }
    }
    std::ranges::sort(times);
    std::printf("%-58s fastest %7.2f ms, median %7.2f ms  (%s)\n", c.what, times.front(), times[times.size() / 2],
                ending.c_str());
}

}  // namespace

int main()
{
    const Case cases[] = {
        {"1,000,000 s, twelve default skills", "", "1000000"},
        {"1,000,000 s, twelve skills of 0.1 s (at the cast limit)", "0.1", "1000000"},
        {"1,000,000 s, twelve skills of 0.0999 s (just beyond it)", "0.0999", "1000000"},
        {"1,000,000 s, twelve skills of 0.000001 s (far beyond it)", "0.000001", "1000000"},
    };
    for (const Case &c : cases)
        measure(c, 15);
    return 0;
}
