/*
 * Gives the program its numeric limits and the integer codes for titles, colours, games, results
 * and settings. Each enum fixes its underlying type, so its width is the same on every compiler.
 * The enums are unscoped: their names are global and they turn into integers without a cast, so
 * codes of different enums can be mixed unnoticed.
 */
#pragma once
// Limits and codes shared by the whole program.
#include <cstdint>

constexpr int MAX_PLAYERS = 300;
constexpr int MAX_ROUNDS = 64;
// One above MAX_PLAYERS, so it equals no number up to 300; raising that limit means moving this
// value too.
constexpr int NO_OPPONENT = 301;
constexpr int MAX_FORBIDDEN_PAIRS = 50;
constexpr int MAX_FORCED_PAIRS = 300;
constexpr int MAX_BOARDS_PER_MATCH = 15;
constexpr int RANKING_ORDER_SIZE = 12;
// Characters of a player's name.
constexpr int MAX_NAME_LENGTH = 26;

enum TitleCode : int32_t {
    TITLE_GM = 0,
    TITLE_IM = 1,
    TITLE_WGM = 2,
    TITLE_WIM = 3,
    TITLE_FM = 4,
    TITLE_WFM = 5,
    TITLE_NM = 6,
    TITLE_WNM = 7,
    TITLE_CM = 8,
    TITLE_WCM = 9,
    TITLE_NONE = 10,
};

// The two colours differ only in sign, so negating one gives the other and COLOR_NONE stays 0.
enum ColorCode : int32_t {
    COLOR_BLACK = -1,
    COLOR_NONE = 0,
    COLOR_WHITE = 1,
};

enum FloatCode : int32_t {
    FLOAT_NONE = 0,
    FLOAT_DOWN = 1,
    FLOAT_UP = 2,
};

enum GameType : int8_t {
    GAME_NONE = 0,
    GAME_NORMAL = 1,
    GAME_PAB = 2,
    GAME_BYE = 3,
    GAME_FORFEIT = 4,
    GAME_ADJOURNED = 5,
    GAME_UNRATED = 6,
};

enum ResultCode : int8_t {
    RESULT_LOSS = 0,
    RESULT_DRAW = 1,
    RESULT_WIN = 2,
};

// Magnitudes of a colour preference; the sign is the colour (+ white).
constexpr int COLOR_PREF_MILD = 1;
constexpr int COLOR_PREF_STRONG = 2;
constexpr int COLOR_PREF_ABSOLUTE = 3;

enum ColorReason : int32_t {
    COLOR_REASON_PREFERENCE = 1,
    COLOR_REASON_STRENGTH = 2,
    COLOR_REASON_HISTORY = 3,
    COLOR_REASON_RANK = 4,
};

constexpr char SEX_MALE = 'M';
constexpr char SEX_FEMALE = 'F';
constexpr char SEX_NONBINARY = 'X';

enum ScoringSystem : int32_t {
    SCORING_1_HALF_0 = 0,
    SCORING_3_1_0 = 1,
};

enum PabScore : int32_t {
    PAB_SCORE_DRAW = 1,
    PAB_SCORE_WIN = 2,
};

enum FirstBoardColor : int32_t {
    FIRST_COLOR_BLACK = -1,
    FIRST_COLOR_RANDOM = 0,
    FIRST_COLOR_WHITE = 1,
};

enum PairingAlgorithm : int32_t {
    PAIRINGALGO_WEIGHTED_MATCHING = 2,
    PAIRINGALGO_JAVAFO = 5,
    PAIRINGALGO_BBPPAIRINGS = 6,
};
