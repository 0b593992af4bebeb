#pragma once
// Minimum-weight perfect matching on a complete graph whose edge weights are
// vectors compared lexicographically (Edmonds' primal-dual method with blossoms).
// Weights are doubled and negated internally, so every dual stays an integer vector
// and no rational arithmetic is needed; the optimum is the one of the exact weights.
//
// The positional components (one per vertex) just break ties, yet they make every
// vector long. So the fixed components are matched first; the optimal matchings are
// then the perfect matchings of the tight edges that leave each blossom with a
// non-zero dual by one edge, and the tie-break is settled position by position over
// them. Where each component is decided by one vertex's partner (its own edges, or
// for the Buchholz type the vertex below it) that works; where it cannot be decided
// there, the full vectors are matched.
#include <cstdint>
#include <functional>
#include <vector>

#include "pairing/edge_weight.h"

class CBlossomMatcher {
public:
    using WeightSource = std::function<sEdgeWeight(int i, int j)>;
    // Called whenever the number of matched pairs grows.
    using ImprovementSink = std::function<void(int pairs, int steps)>;

    // Matches vertexCount (even) vertices; true when the matching is perfect, false when
    // the step limit ended the run first. Throws CWeightOverflow when a dual outgrows
    // the 64-bit range.
    bool Run(int vertexCount, const WeightSource& weight, const ImprovementSink& improved, int stepLimit);

    // The partner of vertex v after a run, or -1.
    int MateOf(int v) const;
    int Steps() const { return m_Steps; }

private:
    struct sPackedEdge {
        int32_t fixed[MW_FIXED_COUNT];
        int16_t positionComponent[2];  // ascending; INT16_MAX when unused
        int32_t positionValue[2];
    };

    int EdgeIndex(int i, int j) const;
    int Endpoint(int p) const { return (p & 1) ? m_EdgeEnd[p >> 1] : m_EdgeStart[p >> 1]; }
    int64_t* Dual(int node) { return &m_Duals[static_cast<size_t>(node) * m_Length]; }
    const int64_t* Dual(int node) const { return &m_Duals[static_cast<size_t>(node) * m_Length]; }

    void LoadWeights(const WeightSource& weight);
    // Matches with the first length components of every weight.
    bool Solve(int length, const ImprovementSink& improved);
    static constexpr int NO_TIE_BREAK = -1;
    // How the positional components follow the vertices, so that vertex k's partner
    // decides component MW_POSITION + k + offset: 0 or 1, or NO_TIE_BREAK.
    int TieBreakOffset() const;
    // The vertex sets of the blossoms whose dual is not zero.
    std::vector<std::vector<char>> ActiveBlossoms() const;
    // The tie-break over the tight edges of the optimum of the first MW_FIXED_COUNT +
    // offset components; false when it cannot be settled there.
    bool RefinePositions(int offset);
    // A component of edge (v, w), or 0.
    int64_t PositionValue(int v, int w, int component) const;
    void StartDuals();
    void MatchTightEdgesGreedily();
    int MatchedPairs() const;

    // Slack arithmetic, lexicographic and exact.
    bool IsTight(int edge) const;
    int CompareSlacks(int first, int second) const;
    // Compares the slack of an edge (halved when half is set) with a vector.
    int CompareSlackWith(int edge, const int64_t* value, bool half) const;
    int CompareWithDelta(const int64_t* value) const;
    void SlackInto(int edge, bool half, int64_t* out) const;
    void AdjustDual(int node, const int64_t* delta, int sign);

    void Leaves(int blossom, std::vector<int>& out) const;
    void AssignLabel(int w, int t, int p);
    int ScanBlossom(int v, int w);
    void CreateBlossom(int base, int edge);
    void ExpandBlossom(int blossom, bool endOfStage);
    void AugmentBlossom(int blossom, int v);
    void AugmentMatching(int edge);
    // One stage: grows trees until an augmentation; false when none is possible.
    bool RunStage();
    bool UpdateDuals();
    struct sCycleWalk {
        int position;
        int step;
        int trick;
    };
    static sCycleWalk EvenPathFrom(int j, int length);
    int ChildPosition(int blossom, int child) const;
    int Wrap(int blossom, int j) const;

    int m_VertexCount = 0;
    int m_Length = 1;      // weight components the current solve reads
    int m_FullLength = 1;  // weight components that can be non-zero
    int m_Steps = 0;
    int m_StepLimit = 0;
    bool m_LimitReached = false;
    std::vector<sPackedEdge> m_Edges;
    std::vector<int16_t> m_EdgeStart;
    std::vector<int16_t> m_EdgeEnd;
    std::vector<int64_t> m_Duals;  // vertices, then blossoms; m_Length values each
    std::vector<int64_t> m_Delta;
    std::vector<int> m_Mate;       // remote endpoint of the matched edge, or -1
    std::vector<int> m_Label;
    std::vector<int> m_LabelEnd;
    std::vector<int> m_InBlossom;
    std::vector<int> m_BlossomParent;
    std::vector<std::vector<int>> m_BlossomChildren;
    std::vector<std::vector<int>> m_BlossomEndpoints;
    std::vector<int> m_BlossomBase;
    std::vector<int> m_BestEdge;
    std::vector<std::vector<int>> m_BlossomBestEdges;
    std::vector<char> m_HasBlossomBestEdges;
    std::vector<int> m_UnusedBlossoms;
    std::vector<char> m_AllowEdge;
    std::vector<int> m_Queue;
    std::vector<int> m_Scratch;
    std::vector<int> m_BestEdgeTo;
};
