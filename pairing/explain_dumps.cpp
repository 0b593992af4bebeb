#include "pairing/explain_dumps.h"

#include "pairing/explain_log.h"

void DumpWeight(int i, int j, const CMatchWeight& weight)
{
    CExplainLog::Printf("weight(%d,%d):num %ld ", i, j, static_cast<long>(weight.Denominator()));
    for (int k = 0; k < MW_FIXED_COUNT + 3; ++k)
        CExplainLog::Printf(" %d:%ld", k, static_cast<long>(weight[k]));
    CExplainLog::Write("\n");
}
