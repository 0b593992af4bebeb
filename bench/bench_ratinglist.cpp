// Rating lists of a million players: reading and indexing each file form, a filter pass and
// a name look-up. Heap use is counted by replacing the global allocation functions, so the
// peak of an Open is the most the store and its reader held at once.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <new>
#include <random>
#include <string>
#include <vector>

#include "platform/format.h"
#include "tournament/rating_lists/rating_list.h"

namespace {

std::atomic<std::size_t> g_HeapInUse{0};
std::atomic<std::size_t> g_HeapPeak{0};

// The size comes from malloc_usable_size, which can exceed the request, so the same figure can be
// taken off again at release without storing it. The loop raises the peak without a lock: a failed
// exchange reloads peak, and the loop ends once another thread has stored a value at least as
// high. With 100 bytes in use and a peak of 120, a block of 30 makes now 130 and the peak 130.
void CountAllocation(void* block)
{
    const std::size_t now = g_HeapInUse += malloc_usable_size(block);
    std::size_t peak = g_HeapPeak.load();
    while (now > peak && !g_HeapPeak.compare_exchange_weak(peak, now)) {
    }
}

}  // namespace

// The default array forms of new and delete forward to these functions, so the storage of strings
// and vectors is counted as well.
void* operator new(std::size_t size)
{
    // malloc(0) may return null, which would be taken for a failure here, so an empty request asks
    // for one byte.
    void* const block = std::malloc(size == 0 ? 1 : size);
    if (block == nullptr)
        throw std::bad_alloc();
    CountAllocation(block);
    return block;
}

void operator delete(void* block) noexcept
{
    if (block == nullptr)
        return;
    // The size must be read before the block is freed, since malloc_usable_size needs a live
    // block.
    g_HeapInUse -= malloc_usable_size(block);
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept
{
    // The size passed in is ignored: it is the requested one, and subtracting it would let the
    // count drift from what CountAllocation added.
    operator delete(block);
}

namespace {

constexpr int kPlayers = 1000000;
constexpr unsigned kSeed = 20261219;

// The last two syllables start with a single ISO-8859-1 byte, the encoding that the XML header
// declares, so the names are not plain ASCII.
const char* const kSyllables[] = {"an", "ber", "cas", "dor", "el", "fin", "gar", "hol", "is", "jan",
                                  "kov", "lin", "mar", "nes", "or", "pet", "quin", "ros", "sen", "tor",
                                  "ul", "van", "wes", "xi", "yan", "zel", "\xF6z", "\xE9l"};
const char* const kFederations[] = {"GER", "NED", "FRA", "USA", "IND", "RUS", "CHN", "ENG", "ESP", "ITA"};
// Six of the twelve entries are empty, so about half of the players have no title.
const char* const kTitles[] = {"", "", "", "", "", "", "f", "c", "m", "g", "wf", "wm"};

struct sGeneratedPlayer {
    std::string id;
    std::string name;
    std::string federation;
    std::string sex;
    std::string title;
    std::string rating;
    std::string birthday;
    std::string flags;
};

// Needs at least one syllable for a capital to set; Generate asks for two to four in the surname
// and one or two in the first name.
std::string Word(std::mt19937& random, int syllables)
{
    std::string word;
    for (int k = 0; k < syllables; ++k)
        word += kSyllables[random() % std::size(kSyllables)];
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // a plain char above 0x7F can be.
    word[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
    return word;
}

sGeneratedPlayer Generate(std::mt19937& random, int k)
{
    // Drawn once, because both the sex and the flags depend on it.
    const bool female = random() % 4 == 0;
    // Ids rise in steps of 7 and so never repeat: the first is 100000, the last 100000 + 999999 *
    // 7 = 7099993. Ratings run from 1000 to 2799 and birth years from 1940 to 2009.
    return {std::to_string(100000 + k * 7),
            Word(random, 2 + static_cast<int>(random() % 3)) + ", " + Word(random, 1 + static_cast<int>(random() % 2)),
            kFederations[random() % std::size(kFederations)],
            female ? "F" : "M",
            kTitles[random() % std::size(kTitles)],
            std::to_string(1000 + random() % 1800),
            std::to_string(1940 + random() % 70),
            female ? "w" : (random() % 5 == 0 ? "i" : "")};
}

// Writes the list in chunks, so that generating it needs little memory.
template <typename Line>
std::string WriteList(const std::string& name, const std::string& header, const std::string& footer, Line line)
{
    // The process id keeps the files of two runs at the same time apart.
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("vexil-bench-" + std::to_string(getpid()) + "-" + name))
                                 .string();
    std::FILE* const file = std::fopen(path.c_str(), "wb");
    // A new generator with the same seed for each file gives every form the same players in the
    // same order, so their timings can be compared.
    std::mt19937 random(kSeed);
    std::string chunk = header;
    for (int k = 0; k < kPlayers; ++k) {
        line(chunk, Generate(random, k));
        if (chunk.size() > (1 << 20)) {
            std::fwrite(chunk.data(), 1, chunk.size(), file);
            chunk.clear();
        }
    }
    // The footer joins the players left over since the last full chunk, and the write below puts
    // both out.
    chunk += footer;
    std::fwrite(chunk.data(), 1, chunk.size(), file);
    std::fclose(file);
    return path;
}

std::string WriteXml()
{
    // Values go in without escaping, which holds as long as no syllable, title or federation
    // contains a markup character.
    return WriteList("list.xml", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<playerslist>\n", "</playerslist>\n",
                     [](std::string& out, const sGeneratedPlayer& p) {
                         platform::AppendFormat(
                             out,
                             "<player>\n<fideid>%s</fideid>\n<name>%s</name>\n<country>%s</country>\n<sex>%s</sex>\n"
                             "<title>%s</title>\n<w_title></w_title>\n<o_title></o_title>\n<foa_title></foa_title>\n"
                             "<rating>%s</rating>\n<games>0</games>\n<k>20</k>\n<rapid_rating>%s</rapid_rating>\n"
                             "<rapid_games>0</rapid_games>\n<rapid_k>20</rapid_k>\n<blitz_rating>%s</blitz_rating>\n"
                             "<blitz_games>0</blitz_games>\n<blitz_k>20</blitz_k>\n<birthday>%s</birthday>\n"
                             "<flag>%s</flag>\n</player>\n",
                             p.id.c_str(), p.name.c_str(), p.federation.c_str(), p.sex.c_str(), p.title.c_str(),
                             p.rating.c_str(), p.rating.c_str(), p.rating.c_str(), p.birthday.c_str(), p.flags.c_str());
                     });
}

std::string WriteText()
{
    const std::string header =
        "ID Number      Name                                                         Fed Sex Tit  WTit OTit           "
        "SRtng SGm SK RRtng RGm Rk BRtng BGm BK B-day Flag\r\n";
    return WriteList("list.txt", header, "", [](std::string& out, const sGeneratedPlayer& p) {
        // The widths follow the header's columns, and the empty %-20s spans both WTit and OTit.
        // The longest name has 16 + 2 + 8 = 26 characters, well within its 61, so nothing shifts
        // the later columns.
        platform::AppendFormat(out, "%-15s%-61s%-4s%-4s%-5s%-20s%-6s%-4s%-3s%-6s%-4s%-3s%-6s%-4s%-3s%-6s%s\r\n",
                               p.id.c_str(), p.name.c_str(), p.federation.c_str(), p.sex.c_str(), p.title.c_str(), "",
                               p.rating.c_str(), "0", "20", p.rating.c_str(), "0", "20", p.rating.c_str(), "0", "20",
                               p.birthday.c_str(), p.flags.c_str());
    });
}

std::string WriteCsv()
{
    // The names contain a comma but no semicolon, so they need no quotes.
    return WriteList("list.csv", "Relatienummer;Naam;Titel;Federatie;Rating;Partijen;Geboortedatum;Vlag\r\n", "",
                     [](std::string& out, const sGeneratedPlayer& p) {
                         platform::AppendFormat(out, "%s;%s;%s;%s;%s;0;%s;%s\r\n", p.id.c_str(), p.name.c_str(),
                                                p.title.c_str(), p.federation.c_str(), p.rating.c_str(),
                                                p.birthday.c_str(), (p.flags + (p.sex == "F" ? "w" : "")).c_str());
                     });
}

// The file of one form, written on first use and removed at exit.
struct sBenchList {
    explicit sBenchList(std::string listPath) : path(std::move(listPath)) {}
    // Each object owns its file, so a copy would delete it early; the statics in PathOf are built
    // in place.
    ~sBenchList() { std::filesystem::remove(path); }
    std::string path;
};

// The first call writes all three files, whichever type is asked for. Types other than CSV and
// text get the XML file.
const std::string& PathOf(RatingListType type)
{
    static const sBenchList xml(WriteXml());
    static const sBenchList text(WriteText());
    static const sBenchList csv(WriteCsv());
    return type == RLT_NATIONAL_CSV ? csv.path : type == RLT_FIDE_TXT ? text.path : xml.path;
}

void BM_OpenAndIndex(benchmark::State& state, RatingListType type)
{
    // Fetched before the loop, so that writing the files counts neither as time nor as heap use.
    const std::string& path = PathOf(type);
    std::size_t peak = 0;
    std::size_t held = 0;
    int entries = 0;
    for (auto _ : state) {
        const std::size_t before = g_HeapInUse.load();
        // Lowering the peak to the current use forgets earlier, higher peaks. If 10 MB were in use
        // before and the peak then reaches 250 MB, this Open is charged 240 MB.
        g_HeapPeak = before;
        CPlayerInfo list;
        if (list.Open(path, type) == 0)
            state.SkipWithError("the list did not open");
        entries = list.GetEntryCount();
        // Read while list is still alive, since its destructor gives the memory back at the end of
        // the iteration. The counters below show the last iteration.
        held = g_HeapInUse.load() - before;
        peak = g_HeapPeak.load() - before;
    }
    state.counters["entries"] = entries;
    state.counters["held_MB"] = static_cast<double>(held) / (1024.0 * 1024.0);
    state.counters["peak_MB"] = static_cast<double>(peak) / (1024.0 * 1024.0);
}

// The iteration count is fixed because each pass reads a million players; otherwise the library
// would choose it by running time.
BENCHMARK_CAPTURE(BM_OpenAndIndex, xml, RLT_FIDE_XML_STANDARD)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_OpenAndIndex, text, RLT_FIDE_TXT)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_OpenAndIndex, csv, RLT_NATIONAL_CSV)->Unit(benchmark::kMillisecond)->Iterations(3);

// One list serves the filter, sort and look-up benchmarks, so a filter or order set by one is
// still there for the next. They call this before their loops, which keeps the opening out of the
// timings.
CPlayerInfo& OpenedList()
{
    static CPlayerInfo list;
    if (list.GetEntryCount() == 0)
        list.Open(PathOf(RLT_FIDE_TXT), RLT_FIDE_TXT);
    return list;
}

void BM_Filter(benchmark::State& state, sRatingListFilter criteria)
{
    CPlayerInfo& list = OpenedList();
    int shown = 0;
    for (auto _ : state)
        shown = list.Filter(criteria);
    state.counters["shown"] = shown;
}

BENCHMARK_CAPTURE(BM_Filter, name_prefix, sRatingListFilter{.name = "mar"})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Filter, name_anywhere, sRatingListFilter{.name = "*sen"})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Filter, federation_and_sex, sRatingListFilter{.federation = "GER", .sex = "F"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Filter, every_entry, sRatingListFilter{})->Unit(benchmark::kMillisecond);

void BM_SortFilteredByRating(benchmark::State& state)
{
    CPlayerInfo& list = OpenedList();
    for (auto _ : state) {
        // Brings every entry back before each sort, so a filter left by BM_Filter cannot shrink
        // the work. Its own cost is part of the measured time.
        list.ShowAll();
        list.SortFiltered(RLC_RATING, false);
    }
}
BENCHMARK(BM_SortFilteredByRating)->Unit(benchmark::kMillisecond);

void BM_FindByName(benchmark::State& state)
{
    CPlayerInfo& list = OpenedList();
    std::vector<std::string> prefixes;
    char name[256];
    std::mt19937 random(kSeed);
    // Prefixes are prepared outside the timing, from random entries and cut to 1 to 12 characters.
    // The minimum keeps the cut inside short names: a draw of 5 takes 6 characters, but no more
    // than the name has.
    for (int k = 0; k < 1024; ++k)
        if (list.GetName(static_cast<int>(random() % static_cast<unsigned>(list.GetEntryCount())), name))
            prefixes.emplace_back(name, std::min<std::size_t>(std::strlen(name), 1 + random() % 12));
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(list.FindByName(prefixes[next]));
        // Wraps at the number of prefixes actually collected, which is below 1024 if GetName
        // refused an entry.
        next = (next + 1) % prefixes.size();
    }
}
BENCHMARK(BM_FindByName)->Unit(benchmark::kMicrosecond);

}  // namespace
