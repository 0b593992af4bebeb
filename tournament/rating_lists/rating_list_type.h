#pragma once
// The kinds of rating list the program registers and opens.

enum RatingListType : int {
    RLT_UNDETERMINED = 0,  // the form is found from the file's content
    RLT_NO_LIST = 1,
    RLT_CUSTOM = 2,
    RLT_UNNAMED = 3,
    RLT_FIDE_XML_STANDARD = 4,
    RLT_FIDE_XML_RAPID = 5,
    RLT_FIDE_XML_BLITZ = 6,
    RLT_NATIONAL_CSV = 7,
    RLT_TOURNAMENT_FILE = 8,
    RLT_FIDE_TXT = 9,
};

constexpr int RATING_LIST_TYPE_COUNT = 10;
