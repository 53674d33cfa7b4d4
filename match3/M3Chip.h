#pragma once
// One chip on the board: its kind and where it lies.
class TM3ChipData;
class TM3Game;
class TM3Level;
class TM3Tile;

class TM3Chip {
public:
    void SetChipData(TM3ChipData* kind) { cd = kind; }

    TM3Game* myM3Game = nullptr;
    TM3Level* myM3Level = nullptr;
    TM3Tile* myTile = nullptr;
    TM3ChipData* cd = nullptr;
};
