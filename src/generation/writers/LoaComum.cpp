/*
 * Shared pieces that turn database values into the court's codes, run and narrow queries, and
 * register the planning writers by file code. Registration stores closures over one TDmArqsBase,
 * so that object must outlive them, and each closure carries its own copy of the options. The
 * entity-type rule exists twice, in C++ and as SQL text; both read kTiposTCE, but the
 * FUNDEB/FUNDEF name test is written out in each and must be changed in both. The main query's
 * rows live in the shared CdsSql, so a second AbreConsultaParams replaces the rows of the first.
 */
#include "generation/writers/LoaComum.h"

#include "foundation/db/DbDriver.h"
#include "foundation/utils/Rotinas.h"
#include "generation/writers/Escritores2026.h"
#include "generation/writers/FolhaEFP.h"
#include "platform/ValueText.h"

namespace {

struct TTipoTCE {
    int tipo;
    const char *codigo;
};
// TIPO 9 gives "08" and 8 gives "09": the court's numbering crosses the suite's.
constexpr TTipoTCE kTiposTCE[] = {{1, "01"},  {2, "02"},  {4, "04"}, {5, "05"},  {6, "06"},
                                  {7, "07"},  {9, "08"},  {8, "09"}, {12, "10"}, {13, "11"},
                                  {14, "12"}, {15, "13"}, {16, "14"}};

} // namespace

// The name is tested before the type, so a fund gets "03" even when its type is null or maps to
// another code. The search is case-sensitive.
QString CodigoTipoEntidadeTCE(const QString &nome, const QVariant &tipo) {
    if (nome.contains(QLatin1String("FUNDEB")) || nome.contains(QLatin1String("FUNDEF")))
        return QStringLiteral("03");
    if (tipo.isNull())
        return QString();
    bool ok = false;
    const int t = tipo.toString().trimmed().toInt(&ok);
    if (!ok)
        return QString();
    for (const TTipoTCE &m : kTiposTCE)
        if (m.tipo == t)
            return QLatin1String(m.codigo);
    // A type outside the table, such as 3 or 10, gives an empty string, which GeraLoaORGAO takes
    // as the signal to look at the entity's units.
    return QString();
}

// The name test is the first WHEN because CASE stops at its first match. There is no ELSE, so an
// unmapped type yields NULL, which TipoDaAcao relies on for its COALESCE.
QString SqlCodigoTipoEntidadeTCE(const QString &e, bool nomeEmMaiusculas) {
    const QString nome =
        (nomeEmMaiusculas ? QStringLiteral("UPPER(%1.NOME)") : QStringLiteral("%1.NOME")).arg(e);
    QString s =
        QStringLiteral("CASE WHEN POSITION('FUNDEB' IN %1) > 0 OR POSITION('FUNDEF' IN %1) > 0 THEN '03'")
            .arg(nome);
    for (const TTipoTCE &m : kTiposTCE)
        s += QStringLiteral(" WHEN %1.TIPO = %2 THEN '%3'").arg(e).arg(m.tipo).arg(QLatin1String(m.codigo));
    return s + QStringLiteral(" END");
}

QString CodigoFonte(const QVariant &grupo, const QVariant &codigo, const QVariant &vinculo,
                    TFormaCodigoFonte forma) {
    const int g = grupo.isNull() ? 0 : StrToIntDef(grupo.toString().trimmed(), 0);
    const QString texto = codigo.isNull() ? QString() : codigo.toString().trimmed();
    const int c = StrToIntDef(texto, 0);
    QString parte;
    // Code 869 wins over the chosen form. For group 1 and code "5", Inteiro gives "105" and Texto
    // gives "15"; code 869 gives "100" in each form. Two digits is a minimum, so Inteiro turns 120
    // into "1120".
    if (c == 869)
        parte = QStringLiteral("00");
    else if (forma == TFormaCodigoFonte::Inteiro)
        parte = QStringLiteral("%1").arg(c, 2, 10, QChar(u'0'));
    else if (forma == TFormaCodigoFonte::SemZeros)
        parte = QString::number(c);
    else
        parte = texto;
    return QString::number(g) + parte + (vinculo.isNull() ? QString() : vinculo.toString().trimmed());
}

QString TipoPrimeiraUnidadeEmUso(TDmArqsBase &g, const QVariant &empresa) {
    return TipoPrimeiraUnidadeEmUso(g, empresa, TAcoesPlano::PlaPpaAcoes);
}

QString TipoPrimeiraUnidadeEmUso(TDmArqsBase &g, const QVariant &empresa, TAcoesPlano acoes) {
    const QString acaoDaUnidade =
        acoes == TAcoesPlano::PpaAcoes
            ? QStringLiteral("SELECT 1 FROM PPA_ACOES A WHERE A.EMPRESA = :EMP AND A.PODER = U.PODER AND "
                             "A.ORGAO = U.ORGAO AND A.UNIDADE = U.UNIDADE")
            : QStringLiteral("SELECT 1 FROM PLA_PPAACOES A WHERE A.EMPRESA = :EMP AND A.FK_TABUNIDADE = "
                             "U.PK_TABUNIDADE");
    // The five EXISTS tests are alternatives: budget expense, plan action, expense under the
    // unit's earlier code, revenue, or DESCON. ORDER BY is what makes FIRST 1 the lowest power,
    // organ and unit.
    const QVariant v = g.Conexao()->ExecSQLScalar(
        QStringLiteral("SELECT FIRST 1 U.CODTCE FROM TABUNIDADE U WHERE U.PODER <> '99' AND ("
                       "EXISTS (SELECT 1 FROM DESDIS D WHERE D.EMPRESA = :EMP AND D.PODER = U.PODER AND "
                       "D.ORGAO = U.ORGAO "
                       "AND D.UNIDADE = U.UNIDADE AND D.EXTRA = 'N') "
                       "OR EXISTS (") +
            acaoDaUnidade +
            QStringLiteral(
                ") "
                "OR EXISTS (SELECT 1 FROM DESPES X JOIN DESDIS D ON D.FICHA = X.FICHA AND D.DB = X.DB "
                "WHERE D.EMPRESA = :EMP AND X.CODLO_ANT = U.CODLO AND D.BALCO STARTING WITH '3211') "
                "OR EXISTS (SELECT 1 FROM RECDIS R WHERE R.EMPRESA = :EMP AND R.PODERREC = U.PODER "
                "AND R.ORGAOREC = U.ORGAO AND R.UNIDADEREC = U.UNIDADE AND R.EXTRA = 'N') "
                "OR EXISTS (SELECT 1 FROM DESCON C WHERE C.EMPRESA = :EMP AND C.PODERCC = U.PODER "
                "AND C.ORGAOCC = U.ORGAO AND C.UNIDADECC = U.UNIDADE)) "
                "ORDER BY U.PODER, U.ORGAO, U.UNIDADE"),
        {{QStringLiteral("EMP"), empresa}});
    const QString codtce = v.isNull() ? QString() : v.toString().trimmed();
    // An empty code is returned before padding, otherwise a missing type would come out as "00"
    // and look like a real answer. A stored "7" becomes "07".
    return codtce.isEmpty() ? QString() : codtce.rightJustified(2, u'0');
}

QString AnoLei(const QDate &data) {
    return data.isValid() ? QString::number(data.year()).mid(2, 2) : QString();
}

QString NumeroLei(const QString &lei, const QString &ano2) {
    // An empty law still fills its four places: with year "26" it gives "000026".
    return SomenteNumeros(lei).rightJustified(4, u'0') + ano2;
}

QString NumeroLeiCampo(TDmArqsBase &g, const QString &lei, const QString &ano2, const QString &campo,
                       bool comoInteiro, bool interrompeSeNaoInteiro) {
    const QString numero = lei.trimmed();
    if (comoInteiro) {
        bool ok = false;
        const int n = numero.toInt(&ok);
        if (!ok && interrompeSeNaoInteiro)
            g.FalhaDeConversao(QStringLiteral("N"), 6, campo, lei, QStringLiteral("não é um número inteiro"));
        // Zero, negative and unreadable numbers share the empty string, which NumeroLei pads to
        // "0000". "12.345" is not a whole number here, while the digit path below would give
        // "12345".
        return NumeroLei(ok && n > 0 ? QString::number(n) : QString(), ano2);
    }
    // The comparison is with the trimmed text, so outer spaces raise no warning but inner ones do:
    // "1.234" is logged and written as "1234".
    const QString digitos = SomenteNumeros(numero);
    if (digitos != numero)
        g.GravaLog(
            QStringLiteral("NUM.") + g.CodigoArquivoAtual(),
            QStringLiteral("Número com caracteres que não são dígitos"), QStringLiteral("A"), g.Arq,
            QStringLiteral("Arquivo %1, linha %2, campo \"%3\": o número \"%4\" tem caracteres que não "
                           "são dígitos; foram gravados apenas os dígitos \"%5\".")
                .arg(g.Arq)
                .arg(g.Seq)
                .arg(campo, numero, digitos),
            QStringLiteral("Corrija o número no cadastro de origem, informando apenas dígitos."), g.Seq);
    return NumeroLei(digitos, ano2);
}

// The filter stays on the dataset after the return; a TLimpaFiltro in the caller's scope removes
// it.
void FiltraPorCampo(TClientDataSet *ds, const QString &campo, const QString &valor,
                    std::function<bool(TClientDataSet &)> aceita) {
    ds->SetFilterKey({campo}, {valor});
    ds->SetFilterPredicate(std::move(aceita));
    ds->SetFiltered(true);
    ds->First();
}

// The master's values are copied as texts at the call, so call this again after each move of the
// master.
void FiltraDetalhe(TFDQuery *detalhe, TFDQuery *mestre, const QStringList &chaves) {
    QStringList valores;
    for (const QString &c : chaves)
        valores << mestre->FieldByName(c).AsString();
    detalhe->SetFilterKey(chaves, valores);
    // A predicate left by FiltraPorCampo would go on hiding rows, so it is dropped here.
    detalhe->SetFilterPredicate({});
    detalhe->SetFiltered(true);
    detalhe->First();
}

void AbreDetalhe(TFDQuery *q, const QString &sql, const QVariantMap &params) {
    q->Close();
    q->Params().clear();
    q->SetSQL(sql);
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        q->SetParam(it.key(), it.value());
    q->Open();
}

void AbreConsultaParams(TDmArqsBase &g, const QString &sql, const QVariantMap &params) {
    g.CdsSql->Close();
    g.CdsSql->Params().clear();
    // Parameters are bound before AbreConsulta, which runs the query.
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        g.CdsSql->SetParam(it.key(), it.value());
    g.AbreConsulta(sql);
}

// Only EDbError is rewrapped; other exceptions pass through unchanged.
void ExecutaEscritor(TDmArqsBase &g, const QString &arquivo, const std::function<void()> &fn) {
    try {
        fn();
    } catch (const EDbError &e) {
        // Same class, so the application's handler still recognises a lost connection.
        throw EDbError(QStringLiteral("Erro ao gerar o arquivo \"%1\":\r\n%2").arg(arquivo, e.Message()),
                       e.GdsCode(), e.SqlCode(), e.Sql());
    }
}

void RegistraEscritoresLoa(TDmArqsBase &g, const TOpcoesLoa &o) {
    TDmArqsBase *p = &g;
    const QString loa = TiposGeracao::LOA;
    // The function pointer type picks the two-argument overload of each writer.
    const std::pair<const char *, void (*)(TDmArqsBase &, const TOpcoesLoa &)> escritores[] = {
        {"IDE", GeraLoaIDE}, {"ORGAO", GeraLoaORGAO}, {"UOC", GeraLoaUOC}, {"ISI", GeraLoaISI},
        {"LPP", GeraLoaLPP}, {"PRO", GeraLoaPRO},     {"AMP", GeraLoaAMP}, {"LDO", GeraLoaLDO},
        {"LOC", GeraLoaLOC}, {"REC", GeraLoaREC},     {"DSP", GeraLoaDSP}};
    for (const auto &[codigo, fn] : escritores) {
        // A plain copy, because a structured binding cannot be captured by a lambda before C++20.
        auto escritor = fn;
        g.RegistraEscritor(loa, QLatin1String(codigo),
                           [p, escritor, o](const QString &) { escritor(*p, o); });
    }
}

// EFP is the one writer here that uses the month handed to it.
void RegistraEscritores2026Loa(TDmArqsBase &g) {
    TDmArqsBase *p = &g;
    RegistraEscritoresLoa(g, TOpcoesLoa());
    g.RegistraEscritor(TiposGeracao::Folha, QStringLiteral("EFP"),
                       [p](const QString &mes) { GeraFolhaEFP(*p, mes); });
}

QString NomeArquivoLoa(const TDmArqsBase &g, const TOpcoesLoa &o, const QString &codigo) {
    return codigo + (o.NomeComAnoDoisDigitos ? g.Exerc.right(2) : g.Exerc) + QStringLiteral(".txt");
}
