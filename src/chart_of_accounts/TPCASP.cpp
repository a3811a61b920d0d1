/*
 * Answers chart-of-accounts questions for one state, exercise and entity, partly from state and
 * year rules written in the code and partly from database reads. The constructor settles what
 * depends on the client record: the active flag, the MG source expression and, last, the states
 * whose revenue, expense and plan tables apply. Later methods build on those fields; for instance,
 * the 2018 structure decides the revenue level, and the level decides the mask. UtilizaPCASP asks
 * the database once and remembers the answer, while the other queries run at each call. Assign
 * copies the settled fields to another object without repeating the constructor's reads.
 */
#include "chart_of_accounts/TPCASP.h"
#include "chart_of_accounts/ContaCorrente.h"

#include "platform/ValueText.h"

#include <QDate>

namespace {
const QString kModuloConfig = QStringLiteral("PCASP");
const QString kParametroCNPJ = QStringLiteral("CNPJEntidadeEspecial");

// The column is zero-based. No row, or fewer columns than asked for, reads as "", so callers can
// compare the text without checking first.
QString Texto(TClientDataSet &ds, int coluna) {
    if (ds.IsEmpty() || ds.FieldCount() <= coluna)
        return {};
    return ds.Fields(coluna).AsString().trimmed();
}

QString Campo(TClientDataSet &ds, const QString &nome) {
    if (ds.IsEmpty())
        return {};
    return ds.FieldByName(nome).AsString().trimmed();
}

bool Em(const QString &v, std::initializer_list<const char *> lista) {
    for (const char *s : lista)
        if (v == QLatin1String(s))
            return true;
    return false;
}
} // namespace

TPCASP::TPCASP() = default;

TPCASP::TPCASP(const QString &estado, const QString &exercicio, std::shared_ptr<IPCASPDataAccess> dataAccess,
               int _DB)
    : FDataAccess(std::move(dataAccess)), FExercicio(exercicio), FDB(_DB),
      _CdsNMSC(std::make_unique<TClientDataSet>()), FEstado(estado), FCunsultaUtilizaPcasp(true) {
    _CdsNMSC->SetInterposerRules(false);
    // With no entity the reads below carry no DB filter, so they would mix clients if there were
    // several records. Zero or one record is accepted.
    if (FDB < 0) {
        auto ds = FDataAccess->ConsultarPrincipal(QStringLiteral("select count(CGC) from cadcli "));
        if (!ds->IsEmpty() && ds->Fields(0).AsInteger() > 1)
            throw EZuvError(
                QStringLiteral("Necessário informar o DB no construtor da classe “TPCASP” do Projeto!"));
    }
    // For entity 3 this is "WHERE DB = 3" with blanks around it; without an entity it is empty and
    // the query reads the whole table.
    const QString filtro = FiltroDB(QString(), QStringLiteral("WHERE"));
    {
        auto ds = FDataAccess->ConsultarPrincipal(QStringLiteral("select pcasp from cadcli ") + filtro);
        FPCASPAtivo = Texto(*ds, 0) == QLatin1String("S");
    }
    if (FEstado == QLatin1String("MG")) {
        auto ds = FDataAccess->ConsultarPrincipal(QStringLiteral("select cgc from cadcli ") + filtro);
        const QString cgc = Campo(*ds, QStringLiteral("CGC"));
        const QString especial = CNPJEntidadeEspecial();
        // The emptiness test matters: without it a client record with a blank CGC would match an
        // unset setting.
        if (!especial.isEmpty() && cgc == especial && Ano() <= 2017)
            FFiltroFonte = QStringLiteral(" CONDIA_TCE.fongrupo || CONDIA_TCE.foncodigo ");
        else if (Ano() > 2022)
            FFiltroFonte =
                QStringLiteral(" CONDIA_TCE.fonINDUSO||CONDIA_TCE.fonGRUPO||CONDIA_TCE.foncodigo ");
        else
            FFiltroFonte =
                QStringLiteral("SUBSTRING(LPAD(nullif(CONDIA_TCE.foncodigo, ''), 2, '0') from 2 for 1) || "
                               "SUBSTRING(LPAD(nullif(CONDIA_TCE.vingrupo, ''), 3, '0') from 2 for 2)");
    }
    // Runs for every state and converts the exercise, so an exercise that is not a number makes
    // construction fail here at the latest.
    DefinirUFs();
}

// An object made by the private constructor has no dataset until Assign gives it one, hence the
// test.
TPCASP::~TPCASP() {
    if (_CdsNMSC)
        _CdsNMSC->Close();
}

QString TPCASP::CNPJEntidadeEspecial() const {
    try {
        // Both sides of the parameter name are put in upper case, so the setting is found however
        // its name was typed. The entity filter is appended with AND because the query already has
        // a WHERE.
        auto ds = FDataAccess->ConsultarPrincipal(
            QStringLiteral(
                "select valor from config_quva where modulo = :MODULO and upper(parametro) = :PARAMETRO ") +
                FiltroDB(QString(), QStringLiteral("AND")),
            {{QStringLiteral("MODULO"), kModuloConfig},
             {QStringLiteral("PARAMETRO"), kParametroCNPJ.toUpper()}});
        return Texto(*ds, 0);
    } catch (const EZuvError &) {
        return {}; // a database without the settings table has no special entity
    }
}

int TPCASP::Ano() const {
    return StrToInt(FExercicio);
}

// With entity 3, alias "a" and clause "AND" the text is "  AND a.DB = 3 ". The blanks at both ends
// let callers join it to other SQL without adding separators.
QString TPCASP::FiltroDB(const QString &alias, const QString &clausula) const {
    if (FDB < 0)
        return {};
    QString r = QStringLiteral(" ");
    if (!clausula.trimmed().isEmpty())
        r += QLatin1Char(' ') + clausula.trimmed() + QLatin1Char(' ');
    if (!alias.trimmed().isEmpty())
        r += alias.trimmed() + QLatin1Char('.');
    return r + QStringLiteral("DB = ") + QString::number(FDB) + QLatin1Char(' ');
}

// Chooses whose tables serve for revenue, expense and plan: the client's own state or SP as the
// standard. Fixed state and year rules come first, and the flags of ESTADOS_PCASP count where no
// such rule applies.
void TPCASP::DefinirUFs() {
    // The connections are handed back to their on-demand state whatever happens here.
    struct Desconecta {
        IPCASPDataAccess &d;
        // The destructor also runs while a query's exception unwinds. Letting a second exception
        // out would end the program, so a failing disconnect is swallowed.
        ~Desconecta() {
            try {
                d.Desconectar();
            } catch (...) {
            }
        }
    } desconecta{*FDataAccess};

    auto ds = FDataAccess->ConsultarPCASP(
        QStringLiteral(
            "select UTILIZA_RECEITA_PADRAO,UTILIZA_DESPESA_PADRAO,UTILIZA_PLANO_PADRAO from ESTADOS_PCASP "
            "where uf = :UF"),
        {{QStringLiteral("UF"), FEstado}});
    const QString receitaPadrao = Texto(*ds, 0);
    const QString despesaPadrao = Texto(*ds, 1);
    const QString planoPadrao = Texto(*ds, 2);
    const QString sp = QStringLiteral("SP");
    // Sets the three states together, for the rules that treat them alike.
    auto todos = [&](const QString &uf, bool padrao) {
        F_UF_RECEITA = F_UF_DESPESA = F_UF_PLANO = uf;
        FUtilizaPlanoPadrao = padrao;
    };
    const int ano = Ano();
    // The first match wins, so the order of the tests matters: MA is on its own tables from 2020
    // and on SP before, RJ on SP through 2024 and on its own from 2025, whatever the flags say.
    if (FEstado == QLatin1String("MA") && ano >= 2020) {
        todos(FEstado, false);
    } else if (FEstado == QLatin1String("MA")) {
        todos(sp, true);
    } else if (Em(FEstado, {"RR", "PI", "PB"}) && ano < 2014) {
        todos(sp, true);
    } else if (FEstado == QLatin1String("RJ") && ano <= 2024) {
        todos(sp, true);
    } else if (FEstado == QLatin1String("RJ")) {
        todos(FEstado, false);
    } else {
        // Revenue and expense are decided separately, and a missing row reads as "", which means
        // the client's own state. PE before 2014 has just its plan forced: with no flag set, PE in
        // 2013 uses PE revenue and the SP plan.
        F_UF_RECEITA = receitaPadrao == QLatin1String("S") ? sp : FEstado;
        F_UF_DESPESA = despesaPadrao == QLatin1String("S") ? sp : FEstado;
        if (FEstado == QLatin1String("PE") && ano < 2014) {
            F_UF_PLANO = sp;
            FUtilizaPlanoPadrao = true;
        } else {
            FUtilizaPlanoPadrao = planoPadrao == QLatin1String("S");
            F_UF_PLANO = FUtilizaPlanoPadrao ? sp : FEstado;
        }
    }
}

bool TPCASP::UtilizaPCASP() {
    if (FCunsultaUtilizaPcasp) {
        // This one case takes the client record's own flag in place of the state's starting year.
        if (FExercicio == QLatin1String("2014") && FEstado == QLatin1String("PA") && FPCASPAtivo) {
            FUtilizaPcasp = true;
        } else {
            auto ds = FDataAccess->ConsultarPCASP(
                QStringLiteral("select exerc_inicial from ESTADOS_PCASP where uf = :UF"),
                {{QStringLiteral("UF"), FEstado}});
            // Ordinal comparison of the texts: a missing row or a null reads as "" and so applies.
            const QString inicial = ds->IsEmpty() ? QString() : ds->Fields(0).AsString().trimmed();
            // Four-digit years sort as text the way they do as numbers: a start of "2013" applies
            // to "2014", a start of "2015" does not.
            FUtilizaPcasp = QString::compare(inicial, FExercicio, Qt::CaseSensitive) <= 0;
        }
        // Cleared after the query has succeeded, so a failed read is tried again at the next call.
        FCunsultaUtilizaPcasp = false;
    }
    return FUtilizaPcasp;
}

bool TPCASP::UtilizaPCASPEstadual() {
    return UtilizaPCASP() && Em(FEstado, {"PR", "TO", "RO", "MT", "AL", "RS", "PA"});
}

// The new structure starts in 2018, except for TO, where it starts in 2019.
bool TPCASP::UsaEstruturaPCASP2018() {
    const int ano = Ano();
    if (ano < 2018)
        return false;
    return !(FEstado == QLatin1String("TO") && ano == 2018);
}

// The tests run from special cases to the default, and the structure is checked first because the
// same state can differ between the two: MT has level 8 in 2017 and 11 in 2018.
int TPCASP::NivelDetalheReceita() {
    const int ano = Ano();
    if (UsaEstruturaPCASP2018()) {
        if (Em(FEstado, {"RS", "MT", "TO", "RO", "PR", "AL"}))
            return 11;
        if (FEstado == QLatin1String("BA") || (FEstado == QLatin1String("MS") && ano >= 2021))
            return 10;
        if (Em(FEstado, {"AC", "CE", "PA", "RN"}))
            return 9;
        // This test looks at the revenue tables in use, not at the client's state. A state without
        // its own case above that borrows SP's revenue gets 9 from 2019 and 8 in 2018.
        if (Em(F_UF_RECEITA, {"SP", "RJ", "ES", "MA"}) && ano >= 2019)
            return 9;
        return 8;
    }
    if (Em(FEstado, {"TO", "AL"}))
        return 11;
    if (Em(FEstado, {"RO", "RS"}))
        return 10;
    if (FEstado == QLatin1String("PR"))
        return 9;
    if (Em(FEstado, {"MT", "PA", "AC"}))
        return 8;
    return 7;
}

// Each level below 11 drops one two-digit group from the end. The new structure has single digits
// in the third and fourth groups, so level 11 takes 16 digits there against 18 in the old one.
QString TPCASP::MascaraReceita() {
    const bool nova = UsaEstruturaPCASP2018();
    switch (NivelDetalheReceita()) {
    case 11:
        return nova ? QStringLiteral("0000\\.00\\.0\\.0\\.00\\.00\\.00\\.00;1;_")
                    : QStringLiteral("0000\\.00\\.00\\.00\\.00\\.00\\.00\\.00;1;_");
    case 10:
        return nova ? QStringLiteral("0000\\.00\\.0\\.0\\.00\\.00\\.00;1;_")
                    : QStringLiteral("0000\\.00\\.00\\.00\\.00\\.00\\.00;1;_");
    case 9:
        return nova ? QStringLiteral("0000\\.00\\.0\\.0\\.00\\.00;1;_")
                    : QStringLiteral("0000\\.00\\.00\\.00\\.00\\.00;1;_");
    case 8:
        return nova ? QStringLiteral("0000\\.00\\.0\\.0\\.00;1;_")
                    : QStringLiteral("0000\\.00\\.00\\.00\\.00;1;_");
    default:
        return nova ? QStringLiteral("0000\\.00\\.0\\.0\\.00;1;_")
                    : QStringLiteral("0000\\.00\\.00\\.00;1;_");
    }
}

QString TPCASP::MascaraFonte() {
    const int ano = Ano();
    return ano >= 2019 && ano <= 2021 ? QStringLiteral("9.999.9999;1;") : QStringLiteral("9.999;1;");
}

// A missing row and a null version both count as 0.
int TPCASP::VersaoEvento() {
    auto ds = FDataAccess->ConsultarPCASP(
        QStringLiteral("SELECT FIRST 1 COALESCE(NROVERSAOEVENTO,0) VERSAO FROM VERSAO"));
    return ds->IsEmpty() ? 0 : ds->FieldByName(QStringLiteral("VERSAO")).AsInteger();
}

// A failed read, such as a database without the version table, is answered as not having the
// version rather than raised.
bool TPCASP::PossuiVersaoEvento(int versao) {
    try {
        return versao <= VersaoEvento();
    } catch (...) {
        return false;
    }
}

// Finds the account among the previous exercise's rows, so 2023 searches 2022, and returns the
// account of the row that follows it. That makes the order by GRUPO essential. An account not
// found, or one whose row is not a debit, gives "".
QString TPCASP::ContaContrapartida(const QString &conta) {
    auto ds = FDataAccess->ConsultarPCASP(
        QStringLiteral(
            "select GRUPO,CONTA,D_C from GRUPO where EVENTO='8.13-22' AND CONTA LIKE '2%' AND ANO=:ANO "
            "AND UF = :UF ORDER BY GRUPO"),
        {{QStringLiteral("ANO"), QString::number(Ano() - 1)}, {QStringLiteral("UF"), F_UF_PLANO}});
    if (!ds->Locate(QStringLiteral("CONTA"), conta))
        return {};
    if (ds->FieldByName(QStringLiteral("D_C")).AsString().trimmed() != QLatin1String("D"))
        return {};
    // The last row has no counterpart after it.
    ds->Next();
    if (ds->Eof())
        return {};
    return ds->FieldByName(QStringLiteral("CONTA")).AsString().trimmed();
}

// The name is put in upper case before an exact comparison, so stored names must be in upper case
// to be found. No row gives an invalid QVariant, which a caller can tell from data.
QVariant TPCASP::ArquivoAuxiliar(const QString &nomeArquivo) {
    auto ds = FDataAccess->ConsultarPCASP(
        QStringLiteral("select codigo,dados from arq_aux where nomearq = :NOMEARQ"),
        {{QStringLiteral("NOMEARQ"), nomeArquivo.toUpper()}});
    if (ds->IsEmpty())
        return {};
    return ds->FieldByName(QStringLiteral("dados")).Value();
}

// Month 0 asks whether an opening applies, months 1 to 12 whether there is any movement. A blank
// empresa means all entities within the DB filter.
bool TPCASP::ExisteMovimentoMes(quint8 mes, const QString &empresa) {
    if (mes > 12)
        return false; // 13 and 14 have no movement of their own; above that there is no such month
    const QDate inicio(Ano(), 1, 1);
    QVariantMap params{{QStringLiteral("INICIO"), inicio}};
    const bool porEmpresa = !empresa.trimmed().isEmpty();
    if (porEmpresa) {
        bool ok = false;
        const qint64 codigo = empresa.trimmed().toLongLong(&ok);
        if (!ok)
            return false; // entity codes are numbers: no entity has this one
        params.insert(QStringLiteral("EMPRESA"), codigo);
    }
    // The entity column of the probe, and the client entity's rows only when the object has one.
    auto condicao = [&](const QString &coluna) {
        // The clause appears exactly when EMPRESA was put in params above, so the placeholder and
        // its value stay together.
        return porEmpresa ? QStringLiteral("and %1  = :EMPRESA ").arg(coluna) : QString();
    };
    // Every query text must already have a WHERE and end in a blank, because the DB filter is
    // joined on with AND.
    auto achou = [&](const QString &sql, const QString &aliasDB) {
        return !FDataAccess->ConsultarPrincipal(sql + FiltroDB(aliasDB, QStringLiteral("AND")), params)
                    ->IsEmpty();
    };
    const QString a = QStringLiteral("a");
    // Looks for an entity in force on 1 January whose opening flag is 'S' or null. A null start or
    // end date counts as open on that side.
    if (mes == 0) {
        return achou(
            QStringLiteral(
                "select first 1 a.empresa from tabempresa a where coalesce(a.abertura_diario, 'S') = "
                "'S'  and (cast(a.data_ext as date) >= :INICIO or a.data_ext is null) and "
                "(cast(a.data_inicio as date) <= :INICIO or a.data_inicio is null) ") +
                condicao(QStringLiteral("a.empresa")),
            a);
    }
    params.insert(QStringLiteral("MES"), int(mes));
    // Each query is paired with the alias that qualifies its DB filter, which must name a table in
    // that query: "v" for viewliq, "a" for the rest. The joins on db hold the other tables to the
    // same entity.
    const std::pair<QString, QString> sondas[] = {
        {QStringLiteral(
             "select first 1 a.reg from ordcai a inner join descon_detalhe b on b.conta = a.conta and "
             "b.contad = a.contad and b.db = a.db inner join descon c on c.conta = a.conta and c.db = a.db "
             "where a.dtlan > :INICIO ") +
             condicao(QStringLiteral("c.empresa")) +
             QStringLiteral("and (cast(a.debit as numeric(14,2)) > 0  or cast(a.credi as numeric(14,2)) > 0) "
                            "and extract(month from a.dtlan) = :MES "),
         a},
        {QStringLiteral(
             "select first 1 a.pkemp from despes a inner join desdis b on b.ficha = a.ficha and b.db = a.db "
             "where b.extra = "
             "'N' and cast(a.vadem as numeric(14,2)) > 0 and extract(month from a.datae) = :MES ") +
             condicao(QStringLiteral("b.empresa")),
         a},
        {QStringLiteral(
             "select first 1 v.pkemp from viewliq v inner join despes a on a.pkemp = v.pkemp and a.db = v.db "
             "inner join desdis b on b.ficha = a.ficha and b.db = a.db where b.extra = 'N' and "
             "cast(v.vadem as numeric(14,2)) > 0 "
             "and extract(month from v.datae) = :MES ") +
             condicao(QStringLiteral("b.empresa")),
         QStringLiteral("v")},
        {QStringLiteral(
             "select first 1 a.nlanc from desald a inner join desdis b on b.ficha = a.ficha and b.db = a.db "
             "where b.extra = "
             "'N' and cast(a.valor as numeric(14,2)) > 0 and extract(month from a.dtlan) = :MES ") +
             condicao(QStringLiteral("b.empresa")),
         a},
        {QStringLiteral(
             "select first 1 a.nlanc from recalp a inner join recdis b on b.ficha = a.ficha and b.db = a.db "
             "where b.extra = "
             "'N' and cast(a.valor as numeric(14,2)) > 0 and extract(month from a.dtlan) = :MES ") +
             condicao(QStringLiteral("b.empresa")),
         a},
    };
    // Stops at the first query that finds a row; a month without movement costs all five.
    for (const auto &[sql, aliasDB] : sondas)
        if (achou(sql, aliasDB))
            return true;
    return false;
}

// Tests the plan's state rather than the client's: a state outside the list that borrows the SP
// plan still follows the 2022 rule.
bool TPCASP::UsaRegraPlano2022() {
    if (Ano() < 2022)
        return false;
    return Em(F_UF_PLANO, {"AL", "CE", "ES", "GO", "MA", "MG", "MS", "MT", "PA", "PB", "PI", "PR", "RJ", "RO",
                           "RR", "RS", "SP", "TO"});
}

// The plan's state selects the rules here too, so a client on the SP plan gets SP's fields. The
// source expression is empty unless the client is in MG.
TFragmentoPCASP TPCASP::CamposContaCorrente(int tipoContaCorrente, const QString &modo) {
    return CamposContaCorrentePorEstado({F_UF_PLANO, FExercicio, FFiltroFonte}, tipoContaCorrente, modo);
}

// Fills the given object, or makes one when the pointer is null; std::make_shared could not reach
// the private constructor. An object of another class raises before anything is changed.
void TPCASP::Assign(std::shared_ptr<IPCASP> &pObj) {
    if (!pObj)
        pObj = std::shared_ptr<TPCASP>(new TPCASP());
    auto *alvo = dynamic_cast<TPCASP *>(pObj.get());
    if (!alvo)
        throw EZuvError(QStringLiteral("Conversão de tipo inválida."));
    // The data access object is shared between both, not duplicated. A field added to the class
    // must be added to this list as well, or copies will keep its default.
    alvo->FDataAccess = FDataAccess;
    alvo->FPCASPAtivo = FPCASPAtivo;
    alvo->FExercicio = FExercicio;
    alvo->FDB = FDB;
    // The copy gets a new, empty dataset, so closing one object's dataset leaves the other's
    // alone.
    alvo->_CdsNMSC = std::make_unique<TClientDataSet>();
    alvo->_CdsNMSC->SetInterposerRules(false);
    alvo->FEstado = FEstado;
    alvo->FFiltroFonte = FFiltroFonte;
    alvo->FUtilizaPcasp = FUtilizaPcasp;
    alvo->FUtilizaPlanoPadrao = FUtilizaPlanoPadrao;
    // Copied together with FUtilizaPcasp, so an answer already known is not asked for again and
    // one still pending is.
    alvo->FCunsultaUtilizaPcasp = FCunsultaUtilizaPcasp;
    alvo->F_UF_RECEITA = F_UF_RECEITA;
    alvo->F_UF_DESPESA = F_UF_DESPESA;
    alvo->F_UF_PLANO = F_UF_PLANO;
}
