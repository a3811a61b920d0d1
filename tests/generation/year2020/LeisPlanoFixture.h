#pragma once
// The plan law of the cycle 2018-2021 and the law records of the planning files, shared by the planning
// tests of the exercises of that cycle.
#include "generation/year2020/Fixture2020.h"

template <class Base> class TLeisPlano : public Base {
protected:
    // "x0" and "x1" records of a law as the layout builds them (published in "DO" under type 1).
    static QStringList RegistrosLei(const QString &tipo, const QString &leiAno, const QString &dtLei,
                                    const QString &dtPubl, int seq) {
        return {Reg({tipo + "0", leiAno, dtLei, Brancos(296), N(seq, 6)}),
                Reg({tipo + "1", "01", S("DO", 300), dtPubl, N(seq + 1, 6)})};
    }
    // The plan law of the cycle 2018-2021.
    void LeiDoPlano(const char *lei = "12") {
        this->Insere("PPA_CADASTRO", {{"DB", 1},
                                      {"LEI", QLatin1String(lei)},
                                      {"DTLEI", QDate(2017, 12, 10)},
                                      {"TIPOPUB", "1"},
                                      {"VEICPUBL", "DO"},
                                      {"DTPUBL", QDate(2017, 12, 11)},
                                      {"TIPO_LANC", "NV"},
                                      {"MODULO", "PPA"},
                                      {"ANOINI", 2018},
                                      {"ANOFIM", 2021}});
    }
};
