// Convert is stateless: conversions and holder copies made on several threads
// at once give each thread its own results. Run under ThreadSanitizer by the
// threads preset, which also reports any data race between them.

#include <gtest/gtest.h>

#include <cstddef>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <vitrine/Convert.h>
#include <vitrine/Vitrine.h>

#include "Widget.h"

namespace {

constexpr int threadCount = 8;
constexpr int roundsPerThread = 2000;

// One thread's work: its own numbers and text through every operation, with
// a count of the results that differ from what that thread alone expects.
int mismatchesOfOneThread(int threadIndex)
{
    int mismatches = 0;
    const auto expect = [&mismatches](bool matches) {
        if (!matches) {
            ++mismatches;
        }
    };
    for (int round = 0; round < roundsPerThread; ++round) {
        const int number = threadIndex * roundsPerThread + round;
        Vitrine<int> numberHolder(number);
        const Vitrine<int> numberCopy(numberHolder);
        const std::string numberText = Convert<Vitrine<int>>::toString(numberHolder);
        expect(numberText == std::to_string(number));
        expect(Convert<Vitrine<int>>::fromString(numberText).value() == number);
        expect(Convert<Vitrine<int>>::typeName(numberCopy) == "Vitrine<int>");

        Vitrine<double> fractionHolder(number + 0.5);
        std::ostringstream fractionWritten;
        fractionWritten << number + 0.5;
        const std::string fractionText = Convert<Vitrine<double>>::toString(fractionHolder);
        expect(fractionText == fractionWritten.str());
        Vitrine<double> fractionRebuilt = Convert<Vitrine<double>>::fromString(fractionText);
        expect(Convert<Vitrine<double>>::toString(fractionRebuilt) == fractionText);

        // Longer than a string holds in its own storage: the thread's kept
        // writer is ended after each, and made anew.
        std::string longWord(static_cast<std::size_t>(40 + threadIndex),
                             static_cast<char>('a' + threadIndex));
        expect(Convert<std::string>::toString(longWord) == longWord);
        expect(Convert<std::string>::tryFromString(" " + longWord + " ") == longWord);
        expect(!Convert<std::string>::tryFromString(longWord + " more").has_value());
        expect(!Convert<std::string>::tryFromString(" ").has_value());

        const std::string word = "thread" + std::to_string(threadIndex);
        const Vitrine<Widget> widgetHolder{Widget(word)};
        Vitrine<Widget> widgetCopy(widgetHolder);
        const std::string widgetText = Convert<Vitrine<Widget>>::toString(widgetCopy);
        expect(widgetText == word);
        expect(Convert<Vitrine<Widget>>::fromString(widgetText).value().text() == word + " ");
    }
    return mismatches;
}

// A thread's place in the table of its results.
std::size_t slotOf(int threadIndex)
{
    return static_cast<std::size_t>(threadIndex);
}

TEST(Concurrency, ConversionsOnSeveralThreadsAtOnceStayApart)
{
    std::vector<int> mismatches(threadCount, 0);
    std::vector<std::thread> threads;
    threads.reserve(threadCount);
    for (int index = 0; index < threadCount; ++index) {
        threads.emplace_back(
            [&mismatches, index] { mismatches.at(slotOf(index)) = mismatchesOfOneThread(index); });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    for (int index = 0; index < threadCount; ++index) {
        EXPECT_EQ(mismatches.at(slotOf(index)), 0) << "thread " << index;
    }
}

}  // namespace
