#pragma once
// Shared pieces of the 2021 file tests: the 2020 fixture's database with the client record of the
// exercise 2021, the 2021 generator with its clock at 15 March 2021, and the 2020 generator on the same
// database, so that a test can show what the same rows give under the rules of 2020.
#include "generation/year2021/DmArqs_2021.h"
#include "generation/year2020/Fixture2020.h"

class Teste2021Base : public Teste2020Base {
protected:
    void SetUp() override {
        Teste2020Base::SetUp();
        Exec("UPDATE CADCLI SET MEXER = '2021'");
        Exec("UPDATE CONDIA_TCE SET DATAE = '2021-12-31'");
    }
    TContextoGeracao Contexto2021() {
        TContextoGeracao ctx = Contexto();
        ctx.Hoje = [] { return QDate(2021, 3, 15); };
        return ctx;
    }
    std::unique_ptr<TDmArqs_2021> Novo2021() { return std::make_unique<TDmArqs_2021>(Contexto2021()); }
    std::unique_ptr<TDmArqs_2020> Novo2020Em2021() { return std::make_unique<TDmArqs_2020>(Contexto2021()); }
};
