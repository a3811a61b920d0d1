#pragma once
// Expense categories and revenue codes in their dotted and their plain-digit forms, the account results
// they map to, and the per-state tables of their lengths (read from the rules' data file).
#include "chart_of_accounts/PCASPUF.h"
#include "foundation/core/PCASP.h"

#include <array>

// An expense category split into its levels.
class TCatec {
public:
    explicit TCatec(const QString &value);
    // With points: C.G.MM.EE[.DD][.SUB].
    QString ToString() const;
    // Plain digits for a state's tables; the state's default sub-element digits when it has none.
    QString ToString(TPCASPUF uf, const QString &_Exerc) const;

    QString Categoria;
    QString Grupo;
    QString Modalidade;
    QString Elemento;
    QString Desdobro;
    QString Subdesdobro;
};

// A revenue code, with or without points.
class TCodre {
public:
    explicit TCodre(const QString &value) : Codre(value) {}
    // Plain digits cut to the state's length for the exercise (raises on a non-numeric exercise).
    QString ToString(TPCASPUF uf, const QString &_Exerc) const;

    QString Codre;
};

class TPCASPDespesaResult : public IPCASPDespesaResult {
public:
    QString GetContaDebito() const override { return FContaDebito; }
    QString GetFiltroDebito() const override { return FFiltroDebito; }
    QString GetContaCredito() const override { return FContaCredito; }
    QString GetFiltroCredito() const override { return FFiltroCredito; }
    void SetContaDebito(const QString &value) override { FContaDebito = value; }
    void SetContaCredito(const QString &value) override { FContaCredito = value; }
    void SetFiltroDebito(const QString &value) override { FFiltroDebito = value; }
    void SetFiltroCredito(const QString &value) override { FFiltroCredito = value; }

private:
    QString FFiltroCredito, FFiltroDebito, FContaCredito, FContaDebito;
};

class TPCASPReceitaResult : public IPCASPReceitaResult {
public:
    QString GetCONTA_BALCO_PATRIM_V() const override { return FCONTA_BALCO_PATRIM_V; }
    QString GetCONTA_BALCO_PATRIM_C() const override { return FCONTA_BALCO_PATRIM_C; }
    QString GetFILTRO_BALCO_PATRIM_V() const override { return FFILTRO_BALCO_PATRIM_V; }
    QString GetFILTRO_BALCO_PATRIM_C() const override { return FFILTRO_BALCO_PATRIM_C; }
    void SetCONTA_BALCO_PATRIM_V(const QString &value) override { FCONTA_BALCO_PATRIM_V = value; }
    void SetCONTA_BALCO_PATRIM_C(const QString &value) override { FCONTA_BALCO_PATRIM_C = value; }
    void SetFILTRO_BALCO_PATRIM_V(const QString &value) override { FFILTRO_BALCO_PATRIM_V = value; }
    void SetFILTRO_BALCO_PATRIM_C(const QString &value) override { FFILTRO_BALCO_PATRIM_C = value; }

private:
    QString FCONTA_BALCO_PATRIM_V, FFILTRO_BALCO_PATRIM_V, FCONTA_BALCO_PATRIM_C, FFILTRO_BALCO_PATRIM_C;
};

// The per-state tables, 27 rows each.
struct TTabelasEstadosPCASP {
    std::array<QString, QuantidadeUFsPCASP> Subdesdobro;
    // Revenue-code lengths: before 2018, 2018, 2019-2020, 2021 on.
    std::array<std::array<int, 4>, QuantidadeUFsPCASP> DigitosReceita{};
    static const TTabelasEstadosPCASP &Padrao();
    // Parses the data file's text; raises on a table that does not have one row per state.
    static TTabelasEstadosPCASP Ler(const QString &texto);
};

// The digits of a category code cut into C (1), G (2), M (3-4), E (5-6), D (7-8).
struct TPartesCatec {
    explicit TPartesCatec(const QString &catec);
    QString Digitos, C, G, M, E, D;
};
