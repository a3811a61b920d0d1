#pragma once
// The pieces of the DFR tests of every year: the detail groups' codes, their bank movements and
// commitments, and the expected record.
#include "generation/writers/MensalFixture.h"

template <class Base>
class TDfrFixture : public Base {
protected:
    // Detail group `grupo` (key pk) with its one code (key pk * 10).
    void GrupoDetalhe(int pk, const char *grupo, const char *nome, const char *enviado) {
        this->Insere(QStringLiteral("VINGRUPO"), {{"DB", 1},
                                                  {"PK_VINGRUPO", pk},
                                                  {"VINGRUPO", grupo},
                                                  {"VINGRUPONOME", nome},
                                                  {"ENVIADO_TCE", enviado ? QVariant(enviado) : QVariant()}});
        this->Insere(QStringLiteral("VINCODIGO"),
                     {{"DB", 1}, {"PK_VINCODIGO", pk * 10}, {"FK_VINGRUPO", pk}, {"VINGRUPO", grupo}});
    }
    // A bank detail of group `grupo` (code pk * 10) on the account `conta`, moved on `data`.
    void MovimentoBancario(int reg, int pkGrupo, const QString &grupo, const QDate &data, int conta = 1) {
        this->Insere(QStringLiteral("DESCON_DETALHE"), {{"DB", 1},
                                                        {"PK_DESCON_DETALHE", reg},
                                                        {"FK_DESCON", conta},
                                                        {"VINGRUPO", grupo},
                                                        {"FK_VINCODIGO", pkGrupo * 10}});
        this->Insere(QStringLiteral("ORDCAI"),
                     {{"DB", 1}, {"REG", reg}, {"FK_DESCON_DETALHE", reg}, {"DTLAN", data}});
    }
    // Detail `reg` of group `grupo` on the account `conta` (its code and its key alike), sub-account `reg`,
    // moved on `data` with its debit and credit; `fkVincodigo` the detail's link-code key (none when not
    // valid).
    void MovimentoComValor(int reg, const char *grupo, const QDate &data, int conta, const char *debito,
                           const char *credito, const QVariant &fkVincodigo = QVariant()) {
        QVariantMap detalhe{{"DB", 1},      {"PK_DESCON_DETALHE", reg}, {"FK_DESCON", conta},
                            {"CONTA", QString::number(conta)}, {"CONTAD", reg}, {"VINGRUPO", grupo}};
        if (fkVincodigo.isValid())
            detalhe.insert(QStringLiteral("FK_VINCODIGO"), fkVincodigo);
        this->Insere(QStringLiteral("DESCON_DETALHE"), detalhe);
        this->Insere(QStringLiteral("ORDCAI"),
                     {{"DB", 1},
                      {"REG", reg},
                      {"FK_DESCON_DETALHE", reg},
                      {"CONTA", QString::number(conta)},
                      {"CONTAD", reg},
                      {"DTLAN", data}},
                     {}, {{"DEBIT", debito}, {"CREDI", credito}});
    }
    // A commitment dated `data` on an allocation of group `grupo`.
    void Empenho(int pk, int pkGrupo, const QString &grupo, const QDate &data) {
        this->Insere(QStringLiteral("DESDIS"), {{"DB", 1},
                                                {"PK_DESDIS", 100 + pk},
                                                {"FICHA", 100 + pk},
                                                {"EMPRESA", 1},
                                                {"VINGRUPO", grupo},
                                                {"FK_VINCODIGO", pkGrupo * 10}});
        this->Insere(QStringLiteral("DESPES"),
                     {{"DB", 1}, {"PK_DESPES", pk}, {"PKEMP", pk}, {"FK_DESDIS", 100 + pk}, {"DATAE", data}});
    }
    static QString Dfr(const char *grupo, const QString &nome, int seq) {
        return Reg({"10", "01", QLatin1String(grupo), S(nome, 200), N(seq, 6)});
    }
};
