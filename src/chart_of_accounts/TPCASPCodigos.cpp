// The rules' operations on expense categories, revenue codes and the standard catalogue.
#include "chart_of_accounts/PCASPCodigos.h"
#include "chart_of_accounts/TPCASP.h"

#include "platform/ValueText.h"

namespace {
QString ComBalco(QString filtro) {
    return filtro.replace(QStringLiteral("/*CONTA*/"), QStringLiteral("BALCO"));
}

// An empty dataset yields an empty string, so a lookup that finds nothing still produces a
// complete result with blank fields.
QString Valor(TClientDataSet &ds, const QString &campo) {
    return ds.IsEmpty() ? QString() : ds.FieldByName(campo).AsString().trimmed();
}

// Only the two filters go through ComBalco; the accounts are plain values. TABCATEC and
// tabcatec_sub both pass through here, so the four columns must exist in both.
std::shared_ptr<IPCASPDespesaResult> ResultadoDespesa(TClientDataSet &ds) {
    auto r = std::make_shared<TPCASPDespesaResult>();
    r->SetFiltroDebito(ComBalco(Valor(ds, QStringLiteral("EMPENHO_DEBITO"))));
    r->SetFiltroCredito(ComBalco(Valor(ds, QStringLiteral("EMPENHO_CREDITO"))));
    r->SetContaDebito(Valor(ds, QStringLiteral("CONTA_VARIACAO")));
    r->SetContaCredito(Valor(ds, QStringLiteral("CONTA_COMPETEN")));
    return r;
}
} // namespace

// Looks the category up by code, state key and year. FEstado shapes the code's format, while
// F_UF_DESPESA selects the rows, so the two are not interchangeable. The result is never a null
// pointer: a miss comes back with empty fields.
std::shared_ptr<IPCASPDespesaResult> TPCASP::DadosContabeisDespesa(const QString &catec) {
    const TCatec codigo(catec);
    const TPCASPUF uf = StrToPCASPUF(FEstado);
    auto ds = FDataAccess->ConsultarPCASP(
        QStringLiteral("select * from TABCATEC where CATEC = :CATEC and uf = :UF and ano = :ANO "),
        {{QStringLiteral("CATEC"), codigo.ToString(uf, FExercicio)},
         {QStringLiteral("UF"), F_UF_DESPESA},
         {QStringLiteral("ANO"), FExercicio}});
    // Only RS has a second chance: if the catalogue has no row, the main database's tabcatec_sub
    // is searched for valid entries that were not imported. The code is written there without the
    // state and year format used in the first query.
    if (uf == UfRS && ds->IsEmpty()) {
        auto sub = FDataAccess->ConsultarPrincipal(
            QStringLiteral("select * from tabcatec_sub where catecsub = :CATECSUB and valido = 'S' and "
                           "importado = 'N' ") +
                FiltroDB(QString(), QStringLiteral("AND")),
            {{QStringLiteral("CATECSUB"), codigo.ToString()}});
        return ResultadoDespesa(*sub);
    }
    return ResultadoDespesa(*ds);
}

// Revenue codes are looked up without dots, so 1.7.1 is searched as 171. The rows are keyed by
// F_UF_RECEITA, separate from the expense key, and a miss again leaves the fields empty.
std::shared_ptr<IPCASPReceitaResult> TPCASP::DadosContabeisReceita(const QString &codre) {
    const TCodre codigo(codre);
    const TPCASPUF uf = StrToPCASPUF(FEstado);
    auto ds = FDataAccess->ConsultarPCASP(
        QStringLiteral("select * from tabreceita where codre = :CODRE and uf = :UF and ano = :ANO "),
        {{QStringLiteral("CODRE"), codigo.ToString(uf, FExercicio).remove(QLatin1Char('.'))},
         {QStringLiteral("UF"), F_UF_RECEITA},
         {QStringLiteral("ANO"), FExercicio}});
    auto r = std::make_shared<TPCASPReceitaResult>();
    r->SetFILTRO_BALCO_PATRIM_V(ComBalco(Valor(*ds, QStringLiteral("FILTRO_VARIACAO"))));
    r->SetFILTRO_BALCO_PATRIM_C(ComBalco(Valor(*ds, QStringLiteral("FILTRO_COMPETEN"))));
    r->SetCONTA_BALCO_PATRIM_V(Valor(*ds, QStringLiteral("CONTA_VARIACAO")));
    r->SetCONTA_BALCO_PATRIM_C(Valor(*ds, QStringLiteral("CONTA_COMPETEN")));
    return r;
}

// The length is that of the state's entry in the shared table, so changing that entry changes this
// result too.
int TPCASP::TamanhoSubdesdobro(const QString &uf) {
    return TTabelasEstadosPCASP::Padrao().Subdesdobro[StrToPCASPUF(uf)].size();
}

// Loads the 'ZZ' rows once and keeps them while the dataset is active, so they belong to the year
// set at the first load. The aliases c, g, m, e, d and tipo are the names that the index and
// filters below rely on.
void TPCASP::CarregarCatalogo() {
    if (_CdsNMSC && _CdsNMSC->Active())
        return;
    _CdsNMSC = FDataAccess->ConsultarPCASP(
        QStringLiteral(
            "select categoria c, grupo g, modalidade m, elemento e, desdobro d, tipo from tabcatec "
            "where uf = 'ZZ' and ano = :ANO "),
        {{QStringLiteral("ANO"), FExercicio}});
}

// Searches the cached catalogue by exact key. With analitica only type 'A' counts; otherwise 'S'
// or 'A' will do. An empty catalogue means false.
bool TPCASP::ExisteCatecPadrao(const QString &catec, bool analitica) {
    CarregarCatalogo();
    if (_CdsNMSC->IsEmpty())
        return false;
    const TPartesCatec p(catec);
    // FindKey matches its values by position, so this field order must stay equal to the order of
    // the values in the lambda.
    _CdsNMSC->SetIndexFieldNames(QStringLiteral("C;G;M;E;D;TIPO"));
    auto existe = [&](const char *tipo) {
        return _CdsNMSC->FindKey({p.C, p.G, p.M, p.E, p.D, QString::fromLatin1(tipo)});
    };
    if (analitica)
        return existe("A");
    return existe("S") || existe("A");
}

// Turns a category into a LIKE condition on the longest part of it that the standard catalogue
// knows. An empty catalogue gives an empty condition.
QString TPCASP::FiltroCatec(const QString &catec, const QString &subelemento) {
    CarregarCatalogo();
    if (_CdsNMSC->IsEmpty())
        return {};
    // The cache is left unfiltered whatever happens below.
    struct SemFiltro {
        TClientDataSet &ds;
        // ExisteCatecPadrao reads the same cache, and a leftover filter would hide rows from it.
        // Exceptions are swallowed because one leaving a destructor would end the program.
        ~SemFiltro() {
            try {
                ds.SetFiltered(false);
                ds.SetFilter(QString());
            } catch (...) {
            }
        }
    } semFiltro{*_CdsNMSC};

    const TPartesCatec p(catec);
    QString g = p.G;
    // A given subelement replaces whatever followed the element: 339093 with 98 becomes 33909398.
    // It is built from p.G, so the group swap for GO does not reach it.
    const QString completo =
        subelemento.trimmed().isEmpty() ? p.Digitos : p.C + p.G + p.M + p.E + ApenasDigitos(subelemento);
    _CdsNMSC->SetIndexFieldNames(QStringLiteral("C;G;M;E;D;TIPO"));
    // GO looks some categories up under another group: 339094 is searched and returned as 319094,
    // and 319034 as 339034.
    if (FEstado == QLatin1String("GO")) {
        const QString cgme = p.C + p.G + p.M + p.E;
        if (cgme == QLatin1String("339094") || cgme == QLatin1String("339001") ||
            cgme == QLatin1String("339003"))
            g = QStringLiteral("1");
        else if (cgme == QLatin1String("319034"))
            g = QStringLiteral("3");
    }
    // Each call replaces the previous filter and leaves its own active; semFiltro clears the last
    // one on exit.
    auto tem = [&](const QString &filtro) {
        _CdsNMSC->SetFiltered(false);
        _CdsNMSC->SetFilter(filtro);
        _CdsNMSC->SetFiltered(true);
        return !_CdsNMSC->IsEmpty();
    };
    auto like = [](const QString &prefixo) {
        return QStringLiteral(" TABCATEC.CATEC LIKE '%1%' ").arg(prefixo);
    };
    const QString fc = QStringLiteral(" C = %1 ").arg(QuotedFilterStr(p.C));
    const QString fg = QStringLiteral("AND G = %1 ").arg(QuotedFilterStr(g));
    const QString fm = QStringLiteral("AND M = %1 ").arg(QuotedFilterStr(p.M));
    const QString fe = QStringLiteral("AND E = %1 ").arg(QuotedFilterStr(p.E));
    QString r;
    // Tries the longest prefix first: if element 93 of 339093 is missing, 3390 is tried, then 33,
    // then 3. Class 7 may still fall back to 99999999 if the catalogue has it. The final -1
    // matches no all-digit code, so an unknown category selects nothing instead of everything.
    if (tem(fc + fg + fm + fe))
        r = like(p.C + g + p.M + p.E);
    else if (tem(fc + fg + fm))
        r = like(p.C + g + p.M);
    else if (tem(fc + fg))
        r = like(p.C + g);
    else if (tem(fc))
        r = like(p.C);
    else if (p.C == QLatin1String("7") &&
             tem(QStringLiteral(" C = '9' AND G='9' AND M='99' AND E = '99' AND D = '99' ")))
        r = like(QStringLiteral("99999999"));
    else
        r = like(QStringLiteral("-1"));

    if (Ano() >= 2021) {
        const QString uf = F_UF_DESPESA;
        const QString oito = completo.left(8);
        const QString seis = completo.left(6);
        // AL compares six digits and the other states eight, so 33200102 widens the filter in AL
        // but not in AC.
        const bool amplia =
            ((uf == QLatin1String("AC") || uf == QLatin1String("AM") || uf == QLatin1String("CE") ||
              uf == QLatin1String("PB") || uf == QLatin1String("RN") || uf == QLatin1String("RS") ||
              uf == QLatin1String("RO")) &&
             (oito == QLatin1String("33200101") || oito == QLatin1String("33200301"))) ||
            (uf == QLatin1String("AL") &&
             (seis == QLatin1String("332001") || seis == QLatin1String("332003"))) ||
            (uf == QLatin1String("RR") && oito == QLatin1String("33200101"));
        // The outer parentheses keep the added OR from spilling into conditions a caller may join
        // with AND.
        if (amplia)
            r = QStringLiteral(" ((") + r +
                QStringLiteral(") OR (TABCATEC.CATEC LIKE '339098%') OR (TABCATEC.CATEC LIKE '339198%')) ");
        else if (uf == QLatin1String("SP") && oito == QLatin1String("33909398"))
            r = QStringLiteral(" ((") + r + QStringLiteral(") OR (TABCATEC.CATEC LIKE '339098%')) ");
    }
    return r;
}

// Runs its own query because the cache lacks the full code and the description.
QByteArray TPCASP::ListaCatecPadrao() {
    auto ds = FDataAccess->ConsultarPCASP(
        QStringLiteral("select CATEC,DESCRICAO,TIPO FROM TABCATEC WHERE UF = 'ZZ' AND ANO = :ANO "),
        {{QStringLiteral("ANO"), FExercicio}});
    return ds->SaveToXml();
}

// Element 32 counts only in MT from 2020: 339032 is true there in 2020 and false in 2019. With
// modality 71 it falls through to false.
bool TPCASP::DespesaMaterialConsumo(const QString &catec) {
    const TPartesCatec p(catec);
    if (p.E == QLatin1String("32") && p.M != QLatin1String("71"))
        return FEstado == QLatin1String("MT") && Ano() >= 2020;
    // Element 30 counts in every state and year, except under modalities 71 and 50.
    if (p.E == QLatin1String("30") && p.M != QLatin1String("71") && p.M != QLatin1String("50"))
        return true;
    return false;
}
