#pragma once
// Hands fuzz input to the rating-list readers, which read files by path: the bytes go into an
// anonymous in-memory file whose descriptor path the readers open.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "tournament/rating_lists/rating_list.h"

class CMemoryListFile {
public:
    CMemoryListFile(const uint8_t* data, size_t size) : m_Descriptor(memfd_create("ratinglist", MFD_CLOEXEC))
    {
        for (size_t written = 0; m_Descriptor >= 0 && written < size;) {
            const ssize_t count = write(m_Descriptor, data + written, size - written);
            if (count <= 0)
                break;
            written += static_cast<size_t>(count);
        }
    }
    ~CMemoryListFile() { close(m_Descriptor); }
    CMemoryListFile(const CMemoryListFile&) = delete;
    CMemoryListFile& operator=(const CMemoryListFile&) = delete;

    std::string Path() const { return "/proc/self/fd/" + std::to_string(m_Descriptor); }

private:
    int m_Descriptor;
};

// Opens the bytes as a list of the type and, when that worked, exercises the searches; the
// name order must then hold every entry once.
inline void OpenAndSearch(const CMemoryListFile& file, RatingListType type)
{
    CPlayerInfo list;
    try {
        if (list.Open(file.Path(), type) == 0)
            return;
    } catch (const CVexilException&) {
        return;
    }
    if (list.ShowAll() != list.GetEntryCount())
        __builtin_trap();
    char text[64];
    for (int position = 0; position < list.GetEntryCount() && position < 8; ++position) {
        const int entry = list.GetFilteredEntry(position);
        if (list.GetName(entry, text))
            list.FindByName(text);
        if (list.GetId(entry, text))
            list.FindById(text);
        list.StepMatch(1);
    }
    list.Filter({.name = "*a", .sex = "F"});
    list.SortFiltered(RLC_RATING, false);
}
