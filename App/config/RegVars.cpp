/*
 * Keeps a list of named pointers to variables and fills those variables from an ini file.
 * Registration has to come before LoadGlobalVars, because a pair whose name is not registered is
 * skipped. Each entry's SetFrom picks the conversion that suits its variable.
 */
#include "App/config/RegVars.h"

#include "App/base/Convert.h"
#include "App/base/Paths.h"
#include "App/formats/IniFile.h"

std::vector<std::unique_ptr<TRegVar>> RegisteredVars;

void TRegVarFloat::SetFrom(const TIniParam& param) {
    SetFloatV(param.GetFloat());
}
void TRegVarInt::SetFrom(const TIniParam& param) {
    SetIntV(param.GetInt());
}
void TRegVarBool::SetFrom(const TIniParam& param) {
    SetIntV(param.GetBool());
}

namespace {
template <typename Var, typename Value> void Register(Value& ref, std::string_view name) {
    auto var = std::make_unique<Var>();
    var->name = UpperCase(name);
    // Only the address is kept, so the variable must outlive its entry in RegisteredVars.
    var->v = &ref;
    RegisteredVars.push_back(std::move(var));
}
} // namespace

void RegisterFloatVar(float& ref, std::string_view name) {
    Register<TRegVarFloat>(ref, name);
}
void RegisterIntVar(int& ref, std::string_view name) {
    Register<TRegVarInt>(ref, name);
}
void RegisterBoolVar(int& ref, std::string_view name) {
    Register<TRegVarBool>(ref, name);
}

TRegVar* FindRegVar(std::string_view name) {
    const std::string key = UpperCase(Trim(name));
    for (const auto& var : RegisteredVars)
        if (var->name == key) return var.get();
    return nullptr;
}

void LoadGlobalVars() {
    // A name that occurs twice is applied twice, and the later pair wins.
    for (const auto& block : LoadIni(GetBaseDir() + "Data/GlobalVars.txt"))
        for (const auto& param : block.params)
            if (TRegVar* const var = FindRegVar(param.id)) var->SetFrom(param);
}
