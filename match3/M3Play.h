#pragma once
// The play rules the board's cells and chips call into: the match finder, matching a list of
// cells, and the three board power-ups. The frame update and its commands implement them.
#include <vector>

class TM3Tile;

class TM3Play {
public:
    virtual ~TM3Play() = default;
    // The swap match finder's cells around the cell; empty for no match.
    virtual std::vector<TM3Tile*> GetMatchedTiles(TM3Tile& cell) = 0;
    virtual void MatchTilesList(const std::vector<TM3Tile*>& cells) = 0;
    virtual void Cross(TM3Tile& cell) = 0;
    virtual void Lightning(TM3Tile& cell) = 0;
    virtual void Bomb(TM3Tile& cell) = 0;
    // The running swap pairs and the board characters, drawn in the board's order.
    virtual void DrawPairs() {}
    virtual void DrawCharacters() {}
};
