#pragma once
// Shared pieces of the 2019 balance file tests: the 2020 balance fixture's database with the client
// record and the closing entry of the exercise 2019, the 2019 generator and the 2020 generator on the
// same database (both taking the test's file list, with the clock at 10 February 2020).
#include "generation/year2019/DmArqs_2019.h"
#include "generation/year2020/Balanco2020Fixture.h"

class TDmArqs_2019ComLista : public TDmArqs_2019 {
public:
    explicit TDmArqs_2019ComLista(const TContextoGeracao &contexto) : TDmArqs_2019(Perfil(), contexto, nullptr) {}

private:
    static TPerfilGeracao Perfil() {
        TPerfilGeracao p = Perfil2019();
        p.AceitaListaArquivos = true;
        return p;
    }
};

class Balanco2019TestBase : public Balanco2020TestBase {
protected:
    void SetUp() override {
        Balanco2020TestBase::SetUp();
        Exec("UPDATE CADCLI SET MEXER = '2019'");
        Exec("UPDATE CONDIA_TCE SET DATAE = '2019-12-31'");
    }
    TContextoGeracao Contexto2019() {
        TContextoGeracao ctx = Contexto();
        ctx.Hoje = [] { return QDate(2020, 2, 10); };
        return ctx;
    }
    std::unique_ptr<TDmArqs_2019> Novo2019() { return std::make_unique<TDmArqs_2019ComLista>(Contexto2019()); }
    // The 2020 rules on the 2019 database: the same rows, the files named for 2019.
    std::unique_ptr<TDmArqs_2020> Novo2020Em2019() {
        return std::make_unique<TDmArqs_2020ComLista>(Contexto2019());
    }
};
