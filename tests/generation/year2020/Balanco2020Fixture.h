#pragma once
// Shared pieces of the 2020 balance file tests: the 2022 balance fixture's database (the city hall and
// the council) with the client record and the closing entry of the exercise 2020, the 2020 generator
// (taking the test's file list) and the 2022 generator on the same database (both with the clock at
// 10 February 2021).
#include "generation/year2020/DmArqs_2020.h"
#include "generation/year2022/Balanco2022Fixture.h"

// The 2020 generator that takes the test's file list, so that a test writes only the files it looks at
// (the year's own runs write every file of the type).
class TDmArqs_2020ComLista : public TDmArqs_2020 {
public:
    explicit TDmArqs_2020ComLista(const TContextoGeracao &contexto) : TDmArqs_2020(Perfil(), contexto, nullptr) {}

private:
    static TPerfilGeracao Perfil() {
        TPerfilGeracao p = Perfil2020();
        p.AceitaListaArquivos = true;
        return p;
    }
};

class Balanco2020TestBase : public Balanco2022TestBase {
protected:
    void SetUp() override {
        Balanco2022TestBase::SetUp();
        Exec("UPDATE CADCLI SET MEXER = '2020'");
        Exec("UPDATE CONDIA_TCE SET DATAE = '2020-12-31'");
    }
    TContextoGeracao Contexto2020() {
        TContextoGeracao ctx = Contexto();
        ctx.Hoje = [] { return QDate(2021, 2, 10); };
        return ctx;
    }
    std::unique_ptr<TDmArqs_2020> Novo2020() { return std::make_unique<TDmArqs_2020ComLista>(Contexto2020()); }
    // The 2022 rules on the 2020 database: the same rows, the files named for 2020.
    std::unique_ptr<TDmArqs_2022> Novo2022Em2020() { return std::make_unique<TDmArqs_2022>(Contexto2020()); }
};
