#pragma once
// Shared pieces of the 2021 balance file tests: the 2020 balance fixture (the 2022 one's database, the
// city hall and the council, with its control accounts and its comparison of two generators) with the
// client record and the closing entry of the exercise 2021, the 2021 generator taking the test's file
// list and the "ignore the accounting movement" choice, and the 2022 generator on the same database
// (both with the clock at 10 February 2022).
#include "generation/year2020/Balanco2020Fixture.h"
#include "generation/year2021/DmArqs_2021.h"

class TDmArqs_2021ComLista : public TDmArqs_2021 {
public:
    explicit TDmArqs_2021ComLista(const TContextoGeracao &contexto) : TDmArqs_2021(Perfil(), contexto, nullptr) {}

private:
    static TPerfilGeracao Perfil() {
        TPerfilGeracao p = Perfil2021();
        p.AceitaListaArquivos = true;
        p.AceitaIgnorarMovContabil = true;
        return p;
    }
};

class Balanco2021TestBase : public Balanco2020TestBase {
protected:
    void SetUp() override {
        Balanco2020TestBase::SetUp();
        Exec("UPDATE CADCLI SET MEXER = '2021'");
        Exec("UPDATE CONDIA_TCE SET DATAE = '2021-12-31'");
    }
    TContextoGeracao Contexto2021() {
        TContextoGeracao ctx = Contexto();
        ctx.Hoje = [] { return QDate(2022, 2, 10); };
        return ctx;
    }
    std::unique_ptr<TDmArqs_2021> Novo2021() { return std::make_unique<TDmArqs_2021ComLista>(Contexto2021()); }
    // The 2022 rules on the 2021 database: the same rows, the files named for 2021.
    std::unique_ptr<TDmArqs_2022> Novo2022Em2021() { return std::make_unique<TDmArqs_2022>(Contexto2021()); }
};
