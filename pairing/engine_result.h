#pragma once
// Results of an outside-engine run; the failure messages of the pairing run know two more.

enum EngineResult : int {
    ENGINE_OK = 0,              // paired, or nothing to pair
    ENGINE_PARSE_ERROR = 2,     // output could not be parsed (message only)
    ENGINE_NOT_FOUND = 100,     // program, Java or jar not found
    ENGINE_TEMPFILE_ERROR = 101,  // temporary file problem (message only)
    ENGINE_FAILED = 200,        // any other failure of the run
};
