#pragma once
// Shared pieces of the 2019 file tests: a 2020 fixture's database with the client record of the
// exercise 2019, the 2019 generator with its clock at 15 March 2019, and the 2020 generator on the same
// database, so that a test can show what the same rows give under the rules of 2020.
#include "generation/year2019/DmArqs_2019.h"
#include "generation/year2020/Fixture2020.h"

template <class Base> class Teste2019Sobre : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        this->Exec("UPDATE CADCLI SET MEXER = '2019'");
        this->Exec("UPDATE CONDIA_TCE SET DATAE = '2019-12-31'");
    }
    TContextoGeracao Contexto2019() {
        TContextoGeracao ctx = this->Contexto();
        ctx.Hoje = [] { return QDate(2019, 3, 15); };
        return ctx;
    }
    std::unique_ptr<TDmArqs_2019> Novo2019() { return std::make_unique<TDmArqs_2019>(Contexto2019()); }
    std::unique_ptr<TDmArqs_2020> Novo2020Em2019() { return std::make_unique<TDmArqs_2020>(Contexto2019()); }
};

using Teste2019Base = Teste2019Sobre<Teste2020Base>;
