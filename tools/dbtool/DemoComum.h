#pragma once
// Shared pieces of the demo municipality: the seeded random source, the value builders (names, CPF,
// CNPJ, amounts) and the row insert, used by every part of the demo data.
#include "foundation/db/FDConnection.h"
#include "platform/Currency.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <random>

namespace demo {

inline constexpr int kDb = 1;                // the demo client's entity column
inline constexpr int kEntidadePrincipal = 1; // the city hall
inline constexpr int kEntidadeComErros = 7;  // "Entidade de Demonstração com Erros"
inline constexpr std::uint32_t kSeed = 20260101u;

// First year of the four-year plan the exercise belongs to (the cycles 2018-2021, 2022-2025, 2026-...).
inline constexpr int AnoInicialPlano(int ano) {
    const int d = ano - 2022;
    return 2022 + (d >= 0 ? d / 4 : -((3 - d) / 4)) * 4;
}
static_assert(AnoInicialPlano(2020) == 2018 && AnoInicialPlano(2021) == 2018 &&
              AnoInicialPlano(2018) == 2018 && AnoInicialPlano(2022) == 2022 &&
              AnoInicialPlano(2025) == 2022 && AnoInicialPlano(2026) == 2026);

// Draws from mt19937 directly (its output is fixed by the standard, unlike the distributions), so the
// data are the same on every platform and run.
class TDemoRandom {
public:
    explicit TDemoRandom(std::uint32_t seed) : m_gen(seed) {}
    int Between(int lo, int hi) { return lo + int(m_gen() % std::uint32_t(hi - lo + 1)); }
    bool Chance(int percent) { return Between(1, 100) <= percent; }
    template <class T, std::size_t N> const T &Of(const T (&items)[N]) {
        return items[Between(0, int(N) - 1)];
    }
    QString Digits(int n) {
        QString s;
        for (int i = 0; i < n; ++i)
            s += QChar('0' + Between(0, 9));
        return s;
    }

private:
    std::mt19937 m_gen;
};

inline constexpr const char *kNomes[] = {"Ana",     "Bruno",    "Carla",    "Daniel",  "Eduarda",
                                         "Fábio",   "Gabriela", "Henrique", "Isabela", "João",
                                         "Larissa", "Marcos",   "Natália",  "Otávio",  "Patrícia",
                                         "Rafael",  "Sabrina",  "Tiago",    "Vanessa", "Wellington"};
inline constexpr const char *kSobrenomes[] = {
    "Almeida",  "Barbosa",  "Cardoso", "Dias",    "Esteves",   "Ferreira", "Gonçalves", "Lima",  "Machado",
    "Nogueira", "Oliveira", "Pereira", "Queiroz", "Rodrigues", "Silva",    "Teixeira",  "Vieira"};
inline constexpr const char *kRamos[] = {"Comércio de Materiais",
                                         "Construtora",
                                         "Distribuidora de Alimentos",
                                         "Auto Peças",
                                         "Serviços Médicos",
                                         "Papelaria",
                                         "Transportes",
                                         "Informática",
                                         "Combustíveis",
                                         "Engenharia"};

inline QString Pessoa(TDemoRandom &r) {
    return QStringLiteral("%1 %2 %3")
        .arg(QString::fromUtf8(r.Of(kNomes)), QString::fromUtf8(r.Of(kSobrenomes)),
             QString::fromUtf8(r.Of(kSobrenomes)));
}

// Check digits of CPF and CNPJ (modulus 11).
inline int Mod11(const QString &digits, const QList<int> &weights) {
    int sum = 0;
    for (int i = 0; i < digits.size(); ++i)
        sum += digits[i].digitValue() * weights[i];
    const int rest = sum % 11;
    return rest < 2 ? 0 : 11 - rest;
}

inline QString Cnpj(const QString &base12) {
    QString d = base12;
    d += QString::number(Mod11(d, {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}));
    d += QString::number(Mod11(d, {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}));
    return QStringLiteral("%1.%2.%3/%4-%5")
        .arg(d.mid(0, 2), d.mid(2, 3), d.mid(5, 3), d.mid(8, 4), d.mid(12, 2));
}

inline QString Cpf(const QString &base9) {
    QString d = base9;
    d += QString::number(Mod11(d, {10, 9, 8, 7, 6, 5, 4, 3, 2}));
    d += QString::number(Mod11(d, {11, 10, 9, 8, 7, 6, 5, 4, 3, 2}));
    return QStringLiteral("%1.%2.%3-%4").arg(d.mid(0, 3), d.mid(3, 3), d.mid(6, 3), d.mid(9, 2));
}

// IBGE municipality code: six digits and a check digit (weights 1,2,1,2,1,2; digits of products summed).
inline QString Ibge(const QString &base6) {
    int sum = 0;
    for (int i = 0; i < 6; ++i) {
        int p = base6[i].digitValue() * (i % 2 == 0 ? 1 : 2);
        sum += p / 10 + p % 10;
    }
    return base6 + QString::number((10 - sum % 10) % 10);
}

inline Currency Amount(TDemoRandom &r, int minReais, int maxReais) {
    return Currency::FromRaw((std::int64_t(r.Between(minReais, maxReais)) * 100 + r.Between(0, 99)) * 100);
}

inline QVariant Cur(Currency c) {
    return QVariant::fromValue(c);
}
// An amount written as decimal text ("5300.40", "1.72", "-2.5"), exact.
inline Currency Reais(const char *texto) {
    return *Currency::Parse(QLatin1String(texto));
}
inline QVariant Money(TDemoRandom &r, int minReais, int maxReais) {
    return Cur(Amount(r, minReais, maxReais));
}

// One row; the column names are ours, every value is bound.
inline void Insert(TFDConnection &c, const QString &table, QVariantMap row) {
    if (!row.contains(QStringLiteral("DB")))
        row.insert(QStringLiteral("DB"), kDb);
    QStringList cols, params;
    for (auto it = row.cbegin(); it != row.cend(); ++it) {
        cols << it.key();
        params << QStringLiteral(":") + it.key();
    }
    c.ExecSQL(
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, cols.join(", "), params.join(", ")),
        row);
}

// The cash book's entries without account codes take the account and sub-account codes of the detail
// their key names, as the register keeps them.
inline void CaixaComOsCodigosDosDetalhes(TFDConnection &c) {
    c.ExecSQL(QStringLiteral("UPDATE ORDCAI O SET CONTA = (SELECT D.CONTA FROM DESCON_DETALHE D WHERE "
                             "D.PK_DESCON_DETALHE = O.FK_DESCON_DETALHE), CONTAD = (SELECT D.CONTAD FROM "
                             "DESCON_DETALHE D WHERE D.PK_DESCON_DETALHE = O.FK_DESCON_DETALHE) WHERE O.DB = :DB "
                             "AND O.CONTA IS NULL AND O.FK_DESCON_DETALHE IS NOT NULL"),
              {{"DB", kDb}});
}

inline qint64 NewPk(TFDConnection &c) {
    return c.ExecSQLScalar(QStringLiteral("EXECUTE PROCEDURE GEN_PK")).toLongLong();
}

struct TEntidadeDemo {
    int empresa;
    int tipo; // 1 city hall, 8 pension fund, 4 FUNDEB; the others are proposals
    const char *nome;
    const char *poder;
    const char *orgao;
};

inline constexpr TEntidadeDemo kEntidades[] = {
    {1, 1, "Prefeitura Municipal de Vila Serena", "02", "002"},
    {2, 2, "Câmara Municipal de Vila Serena", "01", "001"},
    {3, 8, "Instituto de Previdência dos Servidores de Vila Serena", "02", "010"},
    {4, 4, "Fundo Municipal de Manutenção e Desenvolvimento da Educação Básica - FUNDEB", "02", "011"},
    {5, 5, "Fundo Municipal de Saúde de Vila Serena", "02", "012"},
    {6, 6, "Fundo Municipal de Assistência Social de Vila Serena", "02", "013"},
};

inline constexpr const char *kMunicipio = "Vila Serena";

// Source of funds of the demo's budget rows, as the court codes it: group 1 (current exercise), code
// 00 (free resources); with the binding group the court's six-digit source is 100100.
inline constexpr const char *kFonteGrupo = "1";
inline constexpr const char *kFonteCodigo = "00";

// A payment account `conta` of entity `empresa` in unit `codlocc`: its register row and its one detail,
// with the court's columns (bank 001, agency 4455, account `contaTce`, digit 7, current account) and the
// demo's source.
inline void ContaDePagamentos(TFDConnection &c, const char *conta, int empresa, const char *codlocc,
                              const char *contaTce, const QString &descricao) {
    const qint64 pkConta = NewPk(c);
    Insert(c, "DESCON",
           {{"PK_DESCON", pkConta},
            {"CONTA", QLatin1String(conta)},
            {"EMPRESA", empresa},
            {"CODLOCC", QLatin1String(codlocc)},
            {"BANCO", "001"}});
    Insert(c, "DESCON_DETALHE",
           {{"PK_DESCON_DETALHE", NewPk(c)},
            {"FK_DESCON", pkConta},
            {"CONTA", QLatin1String(conta)},
            {"CONTAD", 1},
            {"CONTADNUM", 1},
            {"DESCRICAO", descricao},
            {"BANCO_TCE", "001"},
            {"AGENCIA_TCE", "4455"},
            {"CONTA_TCE", QLatin1String(contaTce)},
            {"DVCONTA_TCE", "7"},
            {"TIPOCONTA_TCE", "01"},
            {"FONGRUPO", kFonteGrupo},
            {"FONCODIGO", kFonteCodigo},
            {"VINGRUPO", "100"}});
}

// A payment order paying instalment `numsub` of commitment `pkemp` in full from the detail 1 of account
// `conta`: the order, the paid instalment, its link to the order, the financial document and the
// apportionment of the payment.
struct TPagamentoDemo {
    int empresa, ordpg, seq, pkemp, numsub, numliq, nempg, codif;
    QDate data;
    Currency valor, desconto;
    int cheque, tipoDoc;
    QString cheqn, produ;
    QVariant idFolha; // the payroll send's court id, or null
    const char *conta;
};
inline void PagamentoDemo(TFDConnection &c, const TPagamentoDemo &p) {
    Insert(c, "ORDPAG",
           {{"PK_ORDPAG", NewPk(c)},
            {"ORDPG", p.ordpg},
            {"ORDPGSEQ", p.seq},
            {"EMPRESA", p.empresa},
            {"CODIF", p.codif},
            {"DATAE", p.data},
            {"DTPAG", p.data},
            {"VALOR", Cur(p.valor)},
            {"PRODU", p.produ},
            {"CODTCE_TASMOR", p.idFolha}});
    Insert(c, "DESSUB",
           {{"PK_DESSUB", NewPk(c)},
            {"PKEMP", p.pkemp},
            {"NUMSUB", p.numsub},
            {"NUMLIQ", p.numliq},
            {"VADEM", Cur(p.valor)},
            {"VAPAG", Cur(p.valor)},
            {"DESCO", Cur(p.desconto)},
            {"DTPAG", p.data}});
    Insert(c, "SUBORD", {{"ORDPG", p.ordpg}, {"PKEMP", p.pkemp}, {"NUMSUB", p.numsub}});
    Insert(c, "CHEQORD",
           {{"CHEQORD", p.cheque},
            {"VALOR", Cur(p.valor)},
            {"CHEQN", p.cheqn},
            {"DTLAN", p.data},
            {"ORDPG", p.ordpg}});
    Insert(c, "RATEIO_PAGAMENTO",
           {{"PK_RATEIO_PAGAMENTO", NewPk(c)},
            {"ORDPG", p.ordpg},
            {"ORDPGSEQ", p.seq},
            {"EMPRESA", p.empresa},
            {"PKEMP", p.pkemp},
            {"NUMSUB", p.numsub},
            {"NEMPG", p.nempg},
            {"DTLAN", p.data},
            {"VALOR", Cur(p.valor)},
            {"CONTA", QLatin1String(p.conta)},
            {"CONTAD", 1},
            {"CHEQORDR", p.cheque},
            {"CHEQN", p.cheqn},
            {"TIPODOCFINAN", p.tipoDoc},
            {"DESCO", Cur(p.desconto)}});
}

// The parts of the demo data kept in files of their own (DemoData<Part>.cpp), called by the main fill.
// Each seeds its own random source, so a change in one part leaves the others' data as they were.
void FillContabilValidacao(TFDConnection &c, int ano);    // registry-data validation catalogues
void FillContabilMensal(TFDConnection &c, int ano);       // the 2026 monthly files' records
void GruposDosEmpenhosAte2022(TFDConnection &c);         // the commitments' binding groups up to 2022
void FillContabilMensal2018(TFDConnection &c);           // the 2018 rules' codes, after every part
void FillContabilColareAnexos(TFDConnection &c, int ano); // the court client's attachments and correlations
void FillContabilRegistros(TFDConnection &c, int ano);    // the registers
void FillContabilAnexos(TFDConnection &c, int ano);       // the annex reports
void AcertarCaixaAnexos(TFDConnection &c, int ano);       // the city hall's cash, from its receipts and payments
void FillContabilFolha(TFDConnection &c, int ano);        // the payroll commitments (payroll file)
void FillContabilConsulta(TFDConnection &c, int ano);     // biddings sent to the court (consultation)
void FillContabilDispensa(TFDConnection &c, int ano);     // waivers for the court's waiver layout
void FillContabilLicitacao(TFDConnection &c, int ano); // biddings and pandemic money for the court's layouts
void FillContabilLicitacao2018(TFDConnection &c);      // the procurement of March 2018 for its monthly files
void FillContabilDispensa2018(TFDConnection &c);       // the waiver of March 2018 for its monthly files
void FillContabilContratos(TFDConnection &c, int ano); // initial contracts, orders and an adhesion
void FillContabilAditivos(TFDConnection &c, int ano);  // amendments, an apostille and a termination
void FillContabilChaves(TFDConnection &c, int ano);    // court keys to import from the previous exercise
void FillContabilBalanco(TFDConnection &c, int ano);   // the annual balance files
void FillContabilBalanco2020(TFDConnection &c, int ano); // the 2020 balance's journal groups
void FillPcaspRegras(TFDConnection &c);                // TCE_PCASP.FDB: the chart-of-accounts rules
void FillPcaspValidacao(TFDConnection &c);             // TCE_PCASP.FDB: the revenue-source links
// The demo user's certificate for the demo court: the court's certificates of the demo folder (see
// TPkiDemo; made when missing or near their end) and the user's "A1" row holding the client one
// (rewritten when it holds another). Returns whether the row was written.
bool RegistrarCertificadoColare(TFDConnection &c);
// The bank accounts, revenue and transfers of March (the bank-related monthly files).
void FillContabilContasBancarias(TFDConnection &c, int ano);
// The 2021 exercise's own bank accounts and transfer, after every fill of its accounts.
void FillContabilContasBancarias2021(TFDConnection &c, int ano);
// The court chart's levels and the March journal with an entry of every event type (PCT, LNC).
void FillContabilLancamentos(TFDConnection &c, int ano);
// The city hall's fleet, its fuel stock and requisitions and the fuel commitments of March (CVC, ECL).
void FillContabilFrota(TFDConnection &c, int ano);
// What the exercises before 2026 read besides: the plan in its tables before 2026, the 2024 codes of the
// guidelines' targets, machines of the fleet, an advance under contract, a third cancellation of
// carried-over commitments on one day, the numbered journal.
void FillContabilAnteriores(TFDConnection &c, int ano);

// Completes what the main entity's registers still lack for the court's files (run after every part).
void CompletarEntidadePrincipal(TFDConnection &c, int ano);
// The entity made to have the errors a monthly generation reports (run last).
void FillContabilEntidadeComErros(TFDConnection &c, int ano);

// The registers' fixed-assets document "APC<ano>.XML" (three credits of the city hall) and its two
// consolidated debts, stored in the exercise's database.
void FillApcDividasDemo(TFDConnection &c, int ano, TDemoRandom &r);

} // namespace demo
