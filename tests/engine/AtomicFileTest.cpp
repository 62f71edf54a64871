// Writers of one file in several threads at once, as two runs of the book
// sharing a settings file are: a reader never sees an empty or partial text,
// no writer fails, and the last write is the one that stays.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "engine/io/AtomicFile.h"

namespace fs = std::filesystem;

namespace {

// A text that shows whether it is whole: its own length first, a last line
// after the body, and bodies of different lengths for each writer and write.
std::string textOf(int writer, int write) {
    std::string body(static_cast<std::size_t>(40 + (writer * 37 + write * 11) % 400), char('a' + writer));
    std::string tail = "writer " + std::to_string(writer) + " write " + std::to_string(write) + "\nend\n";
    std::string text = body + "\n" + tail;
    return std::to_string(text.size()) + "\n" + text;
}

bool whole(const std::string& text) {
    const auto newline = text.find('\n');
    if (newline == std::string::npos || text.size() < 5 || text.compare(text.size() - 5, 5, "\nend\n") != 0)
        return false;
    return std::to_string(text.size() - newline - 1) == text.substr(0, newline);
}

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

TEST(AtomicFileTest, ConcurrentWritersNeverShowAReaderAPartialFileAndTheLastWriteStays) {
    struct Case {
        int writers;
        int writes;
    } cases[] = {{2, 60}, {6, 25}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.writers) + " writers");
        const fs::path dir = fs::temp_directory_path() / ("pb-atomic-" + std::to_string(c.writers));
        fs::remove_all(dir);
        fs::create_directories(dir);
        const std::string path = (dir / "settings.txt").string();
        std::string why;
        ASSERT_TRUE(kite::writeFileAtomically(path, textOf(0, 0), why)) << why;

        std::atomic<int> running{c.writers};
        std::atomic<int> failures{0};
        std::vector<std::string> failureReasons(c.writers);
        std::vector<std::thread> writers;
        for (int w = 0; w < c.writers; ++w) {
            writers.emplace_back([&, w] {
                for (int i = 0; i < c.writes; ++i) {
                    if (!kite::writeFileAtomically(path, textOf(w, i), failureReasons[w])) failures++;
                }
                running--;
            });
        }
        long reads = 0, partial = 0;
        std::string badText;
        while (running > 0) {
            const std::string seen = readAll(path);
            ++reads;
            if (!whole(seen)) {
                ++partial;
                badText = seen;
            }
        }
        for (auto& t : writers) t.join();

        EXPECT_EQ(partial, 0) << "of " << reads << " reads; one was: '" << badText << "'";
        EXPECT_EQ(failures, 0);
        for (const std::string& reason : failureReasons) EXPECT_EQ(reason, "");
        // What stays is some writer's last write, and a later write replaces it.
        const std::string last = readAll(path);
        bool someLast = false;
        for (int w = 0; w < c.writers; ++w) someLast = someLast || last == textOf(w, c.writes - 1);
        EXPECT_TRUE(someLast) << last;
        ASSERT_TRUE(kite::writeFileAtomically(path, textOf(1, c.writes), why)) << why;
        EXPECT_EQ(readAll(path), textOf(1, c.writes));
        // No temporary file is left behind.
        EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
        fs::remove_all(dir);
    }
}
