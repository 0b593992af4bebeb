#pragma once
// The ranking order as the Ranking Order page edits it: the codes in use and the others.
#include <vector>

std::vector<int> RankingOrderCodes();
// Every tie-break code not in the ranking order, in code order.
std::vector<int> OptionalRankingCodes();
// Writes the codes in order, the rest of the order empty.
void WriteRankingOrder(const std::vector<int>& codes);
