#pragma once
// A rating-list file open for reading, closed when it goes out of scope.
#include <cstddef>
#include <optional>
#include <span>
#include <string>

class CRatingListFile {
public:
    // Throws CVexilException "Cannot open file <path>".
    explicit CRatingListFile(const std::string& path);
    ~CRatingListFile();
    CRatingListFile(const CRatingListFile&) = delete;
    CRatingListFile& operator=(const CRatingListFile&) = delete;

    const std::string& Path() const { return m_Path; }
    // The bytes read, 0 at the end of the file, nothing on a read error.
    std::optional<std::size_t> Read(std::span<char> into) const;

private:
    std::string m_Path;
    int m_Descriptor = -1;
};

// Reads a file line by line, each line whole, without its line end.
class CRatingListLineReader {
public:
    explicit CRatingListLineReader(const CRatingListFile& file);

    // False at the end of the file. Trailing CR and LF are removed. A read error throws
    // CVexilException "Cannot read file <path>", so that a list is never taken as complete.
    bool Next(std::string& line);

private:
    bool Fill();

    const CRatingListFile& m_File;
    std::string m_Buffer;
    std::size_t m_Position = 0;
    std::size_t m_Held = 0;
    bool m_EndOfFile = false;
};
