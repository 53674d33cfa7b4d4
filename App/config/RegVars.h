#pragma once
// Tuning values registered by name: plain globals whose initial values are the defaults, set
// from the base folder's "Data/GlobalVars.txt" at boot.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct TIniParam;

struct TRegVar {
    virtual ~TRegVar() = default;
    // Takes the pair's value in this tunable's own kind.
    virtual void SetFrom(const TIniParam& param) = 0;
    std::string name; // upper-cased
};

struct TRegVarFloat : TRegVar {
    void SetFloatV(float value) { *v = value; }
    void SetFrom(const TIniParam& param) override;
    float* v = nullptr;
};

struct TRegVarInt : TRegVar {
    void SetIntV(int value) { *v = value; }
    void SetFrom(const TIniParam& param) override;
    int* v = nullptr;
};

// A flag: only the text TRUE, in any case, sets it.
struct TRegVarBool : TRegVarInt {
    void SetFrom(const TIniParam& param) override;
};

extern std::vector<std::unique_ptr<TRegVar>> RegisteredVars;

void RegisterFloatVar(float& ref, std::string_view name);
void RegisterIntVar(int& ref, std::string_view name);
void RegisterBoolVar(int& ref, std::string_view name);
// The first registered tunable of that name (compared upper-cased), or none.
TRegVar* FindRegVar(std::string_view name);

// Applies the tunables file; a file that cannot be read ends the program.
void LoadGlobalVars();
