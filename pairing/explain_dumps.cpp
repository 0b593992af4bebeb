/*
 * Formats the leading components of a weight as one trace line, starting like "weight(2,5):num 1",
 * and writes it.
 */
#include "pairing/explain_dumps.h"

#include "pairing/explain_line.h"

void DumpWeight(int i, int j, const sEdgeWeight& weight)
{
    CExplainLine line;
    line.Text("weight(").Number(i).Text(",").Number(j).Text("):num 1 ");
    for (int k = 0; k < MW_FIXED_COUNT + 3; ++k)
        line.Text(" ").Number(k).Text(":").Number(weight.Component(k));
    line.Text("\n").Write();
}
