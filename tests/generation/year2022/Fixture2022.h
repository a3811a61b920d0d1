#pragma once
// Shared pieces of the 2022 file tests: the 2023 fixture's database and helpers with the client record
// of the exercise 2022, the 2022 generator with its clock at 15 March 2022, and the 2023 generator on
// the same database, so that a test can show what the same rows give under the rules of 2023.
#include "generation/year2022/DmArqs_2022.h"
#include "generation/year2023/Fixture2023.h"

class Teste2022Base : public Teste2023Base {
protected:
    void SetUp() override {
        Teste2023Base::SetUp();
        Exec("UPDATE CADCLI SET MEXER = '2022'");
        Exec("UPDATE CONDIA_TCE SET DATAE = '2022-12-31'");
    }
    TContextoGeracao Contexto2022() {
        TContextoGeracao ctx = Contexto();
        ctx.Hoje = [] { return QDate(2022, 3, 15); };
        return ctx;
    }
    std::unique_ptr<TDmArqs_2022> Novo2022() { return std::make_unique<TDmArqs_2022>(Contexto2022()); }
    std::unique_ptr<TDmArqs_2023> Novo2023Em2022() { return std::make_unique<TDmArqs_2023>(Contexto2022()); }
};
