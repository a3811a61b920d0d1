#pragma once
// Shared pieces of the 2018 file tests: the 2019 fixture's database with the client record of the
// exercise 2018, the 2018 generator with its clock at 15 March 2018, and the 2019 generator on the same
// database, so that a test can show what the same rows give under the rules of 2019.
#include "generation/year2018/DmArqs_2018.h"
#include "generation/year2019/Fixture2019.h"

template <class Base> class Teste2018Sobre : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        this->Exec("UPDATE CADCLI SET MEXER = '2018'");
        this->Exec("UPDATE CONDIA_TCE SET DATAE = '2018-12-31'");
    }
    TContextoGeracao Contexto2018() {
        TContextoGeracao ctx = this->Contexto();
        ctx.Hoje = [] { return QDate(2018, 3, 15); };
        return ctx;
    }
    std::unique_ptr<TDMArqs_2018> Novo2018() { return std::make_unique<TDMArqs_2018>(Contexto2018()); }
    std::unique_ptr<TDmArqs_2019> Novo2019Em2018() { return std::make_unique<TDmArqs_2019>(Contexto2018()); }
};

using Teste2018Base = Teste2018Sobre<Teste2019Base>;
