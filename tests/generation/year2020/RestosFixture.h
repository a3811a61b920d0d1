#pragma once
// Carried-over commitments for the RSP tests of the exercise `Ano`: a sheet of remainders (account
// 3211...) and positive rows of commitments of 20 May of the year before, with the expected record "10".
#include "generation/writers/MensalFixture.h"

#include <QDate>
#include <QMap>

template <class Base, int Ano> class RestosSobre : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        this->Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, BALCO) "
                   "VALUES (1, 30, 30, 1, 'N', '01001', '321110000')");
    }
    // A positive row of carried-over commitment `nempg` (04.122.0001.2001, 3.3.90.30.01).
    void Resto(int pk, int nempg, int pkempr, const char *vadem, const char *vaoriginal,
               const QVariantMap &extra = {}) {
        this->Insere("DESPES",
                     {{"DB", 1},
                      {"PK_DESPES", pk},
                      {"PKEMP", pk},
                      {"PKEMPR", pkempr},
                      {"FICHA", 30},
                      {"NEMPG", nempg},
                      {"DATAE", QDate(Ano - 1, 5, 20)},
                      {"TPEM", "OR"},
                      {"CODIF", 1},
                      {"CODLO_ANT", "01001"},
                      {"CFPRO_ANT", "04.122.0001.2001"},
                      {"CATEC_ANT", "3.3.90.30.01"}},
                     extra, {{"VADEM", vadem}, {"VAORIGINAL", vaoriginal}});
    }
    // Carried-over commitment `nempg` (remainder of `anoResto`, creditor `credor`) whose settlement 1
    // of 1 February (registered only when `liquidacao`) is annulled in part on 20 March by settlement 2.
    void RestoComAnulacao(int nempg, const char *anoResto, bool liquidacao, int credor) {
        Resto(nempg, nempg, 0, "500", "500", {{"ANO_RESTO", anoResto}, {"CODIF", credor}});
        if (liquidacao)
            this->Insere("VIEWLIQ",
                         {{"DB", 1}, {"PK_VIEWLIQ", nempg * 10}, {"PKEMP", nempg}, {"NUMSUB", 1},
                          {"DATAE", QDate(Ano, 2, 1)}},
                         {}, {{"VADEM", "500"}});
        this->Insere("VIEWLIQ",
                     {{"DB", 1}, {"PK_VIEWLIQ", nempg * 10 + 1}, {"PKEMP", nempg}, {"NUMSUB", 2}, {"NUMSUBA", 1},
                      {"DATAE", QDate(Ano, 3, 20)}},
                     {}, {{"VADEM", "-100"}});
    }
    // The TipoLiquidacao of each record "10" of an ALQ file, by commitment number.
    QMap<int, QString> TiposAnulacao(const QString &arquivo) {
        QMap<int, QString> tipos;
        for (const QString &l : this->Linhas(arquivo))
            if (l.startsWith(u"10"))
                tipos.insert(l.mid(48, 6).toInt(), l.mid(90, 1));
        return tipos;
    }
    // program 0001, unit `unidade`, 04.122, 2001, 3.3.90.30.01
    static QString Dotacao(const char *unidade = "01") {
        return QStringLiteral("0001") + QLatin1String(unidade) + "04" + "122" + "2001" + "33903001";
    }
    static QString Registro10(const char *unidade, int nempg, const char *original, const char *saldo,
                              const char *pago, int seq) {
        return Reg({"10", "01", Zeros(21), Dotacao(unidade), N(nempg, 6), "2005" + QString::number(Ano - 1),
                    S("FORNECEDOR A", 50), QLatin1String(original), QLatin1String(saldo), QLatin1String(pago),
                    N(seq, 6)});
    }
};
