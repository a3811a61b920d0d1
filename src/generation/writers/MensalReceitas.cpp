// Monthly files REC (revenue of the month by budget unit, bank account and source of funds) and ARE
// (the month's revenue annulments, with the same breakdown).
#include "generation/writers/MensalComum.h"

#include "foundation/core/DM.h"
#include "foundation/utils/Rotinas.h"

namespace {

// Collections R of the month of revenue lines S with their own code E and its origin F (type 'A'),
// received on the bank-account detail D; `sinal` selects the collections (e.g. "> 0"). Here and in every
// query of REC and ARE an entry or forecast change is of the month, or up to it, by the month of its date
// alone: the accounting database holds one exercise.
const QString kColetas = QStringLiteral(
    "FROM RECEIT R JOIN RECDIS S ON S.FICHA = R.FICHA AND S.DB = R.DB "
    "JOIN DESCON_DETALHE D ON D.CONTA = R.CONTA AND D.CONTAD = R.CONTAD AND D.DB = R.DB %3"
    "%4JOIN RECTAB E ON E.CODRE = S.CODRE AND E.DB = S.DB %1 "
    "LEFT JOIN RECTAB F ON F.CODRE = E.CODRE_ORIGEM AND F.DB = E.DB AND F.TIPO = 'A' "
    "LEFT JOIN RECORC_DEDUCOES X ON X.CODRE_REF = S.CODRE AND X.FICHA = R.FICHADEDUZ AND X.DB = S.DB "
    "WHERE S.EMPRESA IN (%2) AND S.EXTRA = 'N' AND EXTRACT(MONTH FROM R.DTLAN) = :MES AND ");

const QString kContaDetalhe =
    QStringLiteral("COALESCE(D.ORGAO_TCE, '0') AS CODORGAO, COALESCE(D.UNIDADE_TCE, '0') AS CODUNIDADE");
const QString kBancoDetalhe = QStringLiteral(
    "D.BANCO_TCE AS BANCO, D.AGENCIA_TCE AS AGENCIA, D.CONTA_TCE AS CONTA, D.DVCONTA_TCE AS DVCONTA, "
    "D.TIPOCONTA_TCE AS TIPOCONTA");
// The bank columns of the detail D: the repaired court columns, or the court codes computed under the
// year's rules over the detail and its account C (no fallback, a missing check digit left blank).
QString BancoDetalhe(const TOpcoesREC &o) {
    if (!o.CodigosCalculados)
        return kBancoDetalhe;
    return SqlColunasContaTCE(QStringLiteral("C"), QStringLiteral("D"), *o.CodigosCalculados);
}
// The account register the computed codes read, and the entity and unit of the revenue record that
// give then the organ and unit.
QString JuntaConta(const TOpcoesREC &o) {
    if (!o.CodigosCalculados)
        return QString();
    return (o.ContaPeloCodigo ? QStringLiteral("LEFT JOIN DESCON C ON C.CONTA = D.CONTA AND C.DB = D.DB ")
                              : QStringLiteral("LEFT JOIN DESCON C ON C.PK_DESCON = D.FK_DESCON AND C.DB = D.DB ")) +
           QStringLiteral("LEFT JOIN TABEMPRESA EM ON EM.EMPRESA = S.EMPRESA "
                          "LEFT JOIN TABUNIDADE UN ON UN.CODLO = S.CODLOREC ");
}
// The organ and unit of the "11" and "12" records: the detail's repaired court columns, or (with the
// computed codes, when nothing was repaired) those of the revenue record, as its "10" has them.
QString ContaDetalhe(const TOpcoesREC &o) {
    if (o.CodigosCalculados)
        return QStringLiteral("EM.CODAUDESP AS CODORGAO, UN.CODAUDESP AS CODUNIDADE");
    if (!o.ContaDoDetalheComoNumero)
        return kContaDetalhe;
    // the text of the number ("01" gives "1"), as the heading's court codes read
    auto numero = [](const char *coluna) {
        const QString c = QStringLiteral("TRIM(COALESCE(D.%1, '0'))").arg(QLatin1String(coluna));
        return QStringLiteral("CASE WHEN %1 SIMILAR TO '[0-9]{1,9}' THEN CAST(CAST(%1 AS INTEGER) AS "
                              "VARCHAR(9)) ELSE %1 END")
            .arg(c);
    };
    return numero("ORGAO_TCE") + QStringLiteral(" AS CODORGAO, ") + numero("UNIDADE_TCE") +
           QStringLiteral(" AS CODUNIDADE");
}
const QString kFonteDetalhe = QStringLiteral(
    "D.FONGRUPO, CASE WHEN D.FONCODIGO = '869' THEN '00' ELSE D.FONCODIGO END AS FONCODIGO, D.VINGRUPO");
// The detail's source as stored (TOpcoesREC::FonteComoGravada): the code 869 a source of its own.
const QString kFonteGravadaDetalhe = QStringLiteral("D.FONGRUPO, D.FONCODIGO, D.VINGRUPO");

// Which collections a file reports: of ordinary lines those with `sinalLinha` (their revenue code
// `rubricaLinha`), of deductions those with `sinalDeducao` (their court code, `deducao` characters of
// it; 0 for the whole code), each value multiplied by the factor given.
struct TColetas {
    const char *sinalLinha, *fatorLinha, *sinalDeducao, *fatorDeducao;
    int deducao;
    QString rubricaLinha;
    // the line's own code of any type (else of type 'A', but for the source detail)
    bool codigoDeTodoTipo = false;
    // a deduction headed by its origin code (DeducoesForaDe95PelaOrigem): that many characters of it
    // (0: the whole code)
    int deducaoOrigem = 0;
    // such a deduction whose code names no origin headed by its own code instead
    bool deducaoSemOrigemPelaPropria = false;
    // only the lines whose own code is in the revenue table
    bool codigoNaTabela = false;
    // the deductions by their court code: only the lines whose own code (of any type) is in the table
    bool deducaoNaTabela = false;
};
// REC: the amounts collected; ARE: the annulments, under the origin of the line's own code of any
// type, or under that code itself when it names no origin (as REC heads its collections: an empty
// heading is no court code and would annul a revenue that no record names); a deduction's reversal
// under its origin alike.
const TColetas kArrecadadas{
    ">", "1", "<", "-1", 12, QStringLiteral("SUBSTRING(COALESCE(F.CODRE, E.CODRE) FROM 1 FOR 11)"), false, 11};
const TColetas kAnuladas{"<",
                         "-1",
                         ">",
                         "1",
                         0,
                         QStringLiteral("SUBSTRING(COALESCE(NULLIF(E.CODRE_ORIGEM, ''), E.CODRE) FROM 1 FOR 11)"),
                         true,
                         0,
                         true};

// The month's collections by bank account (`nivel` 1: bank columns; 2: also the source), summed; each
// row tells in PARTE which part of the union gave it.
QString SqlPorConta(const QString &ents, int nivel, const TColetas &c, const TOpcoesREC &o) {
    const char *sinalLinha = c.sinalLinha, *fatorLinha = c.fatorLinha, *sinalDeducao = c.sinalDeducao,
               *fatorDeducao = c.fatorDeducao;
    const int deducao = c.deducao;
    const QString &rubricaLinha = c.rubricaLinha;
    QString grupo = QStringLiteral("1, 2, 3");
    if (nivel >= 1)
        grupo += QStringLiteral(", 4, 5, 6, 7, 8");
    if (nivel >= 2)
        grupo += QStringLiteral(", 9, 10, 11");
    const QString rubricaDeducao = deducao > 0
                                       ? QStringLiteral("SUBSTRING(X.COD_TCE FROM 1 FOR %1)").arg(deducao)
                                       : QStringLiteral("X.COD_TCE");
    // the line's own code must be of type 'A', except for the source detail
    const QString tipoProprio =
        nivel >= 2 || c.codigoDeTodoTipo ? QString() : QStringLiteral("AND E.TIPO = 'A'");
    // RUBRICA goes third, so the index columns come first
    // `ordem`: the part's place among the revenues (0), the deductions by their origin (1) and those by
    // their court code (2)
    auto parte = [&](const QString &rubrica, const QString &condicao, const char *fator, int ordem) {
        // a deduction by its court code that needs its line's own code in the table, of any type
        const bool deducaoNaTabela = ordem == 2 && c.deducaoNaTabela;
        QString cols = ContaDetalhe(o) + QStringLiteral(", ") + rubrica + QStringLiteral(" AS RUBRICA");
        if (nivel >= 1)
            cols += QStringLiteral(", ") + BancoDetalhe(o);
        if (nivel >= 2)
            cols += QStringLiteral(", ") + (o.FonteComoGravada ? kFonteGravadaDetalhe : kFonteDetalhe);
        return QStringLiteral("SELECT %1, SUM(R.VAREC * %2) AS VLRECEITA, %3 AS PARTE ")
                   .arg(cols, QLatin1String(fator), QString::number(ordem)) +
               kColetas.arg(deducaoNaTabela ? QString() : tipoProprio, ents, JuntaConta(o),
                            c.codigoNaTabela || deducaoNaTabela ? QString() : QStringLiteral("LEFT ")) +
               condicao + QStringLiteral(" GROUP BY ") + grupo;
    };
    const QString sinal = QStringLiteral(" AND R.VAREC %1 0").arg(QLatin1String(sinalDeducao));
    QString sql = parte(rubricaLinha,
                        QStringLiteral("S.CODRE NOT STARTING WITH '9' AND CAST(R.VAREC AS NUMERIC(14, 2)) %1 0")
                            .arg(QLatin1String(sinalLinha)),
                        fatorLinha, 0);
    if (!o.DeducoesForaDe95PelaOrigem)
        return sql + QStringLiteral(" UNION ALL ") +
               parte(rubricaDeducao, QStringLiteral("S.CODRE STARTING WITH '9'") + sinal, fatorDeducao, 2);
    // the court code for the "95" deductions, the origin code for the other "9" ones
    const QString origem = c.deducaoSemOrigemPelaPropria ? QStringLiteral("COALESCE(NULLIF(E.CODRE_ORIGEM, ''), E.CODRE)")
                                                         : QStringLiteral("E.CODRE_ORIGEM");
    const QString rubricaOrigem = c.deducaoOrigem > 0
                                      ? QStringLiteral("SUBSTRING(%1 FROM 1 FOR %2)").arg(origem).arg(c.deducaoOrigem)
                                      : origem;
    return sql + QStringLiteral(" UNION ALL ") +
           parte(rubricaOrigem,
                 QStringLiteral("S.CODRE STARTING WITH '9' AND S.CODRE NOT STARTING WITH '95'") + sinal,
                 fatorDeducao, 1) +
           QStringLiteral(" UNION ALL ") +
           parte(rubricaDeducao, QStringLiteral("S.CODRE STARTING WITH '95'") + sinal, fatorDeducao, 2);
}

// The same rows summed once more over the parts, in index order; `porParte`: each part's rows on their
// own, the parts one after the other.
QString SqlAgrupado(const QString &partes, int nivel, bool porParte = false) {
    QString cols = QStringLiteral("CODORGAO, CODUNIDADE, RUBRICA");
    if (nivel >= 1)
        cols += QStringLiteral(", BANCO, AGENCIA, CONTA, DVCONTA, TIPOCONTA");
    if (nivel >= 2)
        cols += QStringLiteral(", FONGRUPO, FONCODIGO, VINGRUPO");
    if (porParte)
        return QStringLiteral("SELECT %1, SUM(VLRECEITA) AS VLRECEITA, PARTE FROM (%2) GROUP BY PARTE, %1 "
                              "ORDER BY PARTE, %1")
            .arg(cols, partes);
    return QStringLiteral("SELECT %1, SUM(VLRECEITA) AS VLRECEITA FROM (%2) GROUP BY %1 ORDER BY %1")
        .arg(cols, partes);
}

// The annulments by organ, unit and heading summed over the parts, in the order of the union's parts
// (the revenue lines' first, then the deductions'), each in the order of its organ, unit and heading
// (a heading of two parts comes with the first, its sums one record).
QString SqlAnuladasPorRubrica(const QString &partes) {
    return QStringLiteral("SELECT CODORGAO, CODUNIDADE, RUBRICA, SUM(VLRECEITA) AS VLRECEITA, MIN(PARTE) AS PARTE "
                          "FROM (%1) GROUP BY CODORGAO, CODUNIDADE, RUBRICA ORDER BY 5, 1, 2, 3")
        .arg(partes);
}

// Fields 2 to 9 of the "11" and "12" records: the account's court codes, revenue code and account.
// `dvNumerico`: the check digit of kind "N" (digits only, zero-padded), else "S".
QString ContaReceita(TDmArqsBase &g, TClientDataSet *d, bool dvNumerico = false) {
    return Junta({g.FormataCampo("N", Campo(d, "CODORGAO"), 2, "CodOrgao"),
                  g.FormataCampo("N", Campo(d, "CODUNIDADE"), 2, "CodUnidade"),
                  g.FormataCampo("N", SomenteNumeros(Campo(d, "RUBRICA")).left(9), 9, "Rubrica"),
                  g.FormataCampo("N", Campo(d, "BANCO"), 3, "banco"),
                  g.FormataCampo("N", Campo(d, "AGENCIA"), 4, "agencia"),
                  g.FormataCampo("N", Campo(d, "CONTA"), 12, "conta"),
                  g.FormataCampo(dvNumerico ? "N" : "S", Campo(d, "DVCONTA"), 1),
                  g.FormataCampo("N", Campo(d, "TIPOCONTA"), 2, "tipoconta")});
}

// Fields 1 to 4 of a "10" record.
QString InicioLinha(TDmArqsBase &g, TClientDataSet *q) {
    return Junta({g.FormataCampo("N", "10", 2), g.FormataCampo("N", Campo(q, "CODORGAO"), 2, "CodOrgao"),
                  g.FormataCampo("N", Campo(q, "CODUNIDADE"), 2, "CodUnidade"),
                  g.FormataCampo("N", SomenteNumeros(Campo(q, "RUBRICA")).left(9), 9, "Rubrica")});
}

// Loads the collections by account into CdsSql2 and by account and source into CdsSql3.
void AbreContas(TDmArqsBase &g, const QString &ents, const QVariantMap &p, const TColetas &c,
                const TOpcoesREC &o) {
    AbreDetalhe(g.CdsSql2, SqlAgrupado(SqlPorConta(ents, 1, c, o), 1), p);
    AbreDetalhe(g.CdsSql3, SqlAgrupado(SqlPorConta(ents, 2, c, o), 2), p);
}

// Below the "10" just written: per bank account of the main row its "11", then per source its "12";
// `branco11`, `branco12`: the records' blank fillers; `dvNumerico12`: the "12" writes its check digit as
// kind "N"; `fonteComoGravada`: the "12" writes its source as stored.
void GravaContas(TDmArqsBase &g, TFDQuery *mestre, TFDQuery *contas, TFDQuery *fontes, int branco11,
                 int branco12, bool dvNumerico12 = false, bool fonteComoGravada = false) {
    for (FiltraDetalhe(contas, mestre, {"CODORGAO", "CODUNIDADE", "RUBRICA"}); !contas->Eof();
         contas->Next()) {
        const QString conta = ContaReceita(g, contas);
        TRegistroFixo(g)
            .Anexa("N", "11", 2)
            .Anexa(conta)
            .Anexa(CampoValor(g, contas, "VLRECEITA"))
            .Anexa("S", QString(), branco11)
            .Anexa(CampoSequencia(g))
            .Grava();
        // the sources of this account: kept apart from the account rows' filter
        const QStringList chaves = {"CODORGAO", "CODUNIDADE", "RUBRICA", "BANCO",
                                    "AGENCIA",  "CONTA",      "DVCONTA", "TIPOCONTA"};
        for (FiltraDetalhe(fontes, contas, chaves); !fontes->Eof(); fontes->Next())
            TRegistroFixo(g)
                .Anexa("N", "12", 2)
                .Anexa(ContaReceita(g, fontes, dvNumerico12))
                .Anexa("N", FonteDaLinha(fontes, fonteComoGravada), 6, "fonte")
                .Anexa(CampoValor(g, fontes, "VLRECEITA"))
                .Anexa("S", QString(), branco12)
                .Anexa(CampoSequencia(g))
                .Grava();
    }
}

} // namespace

void GeraMensalREC(TDmArqsBase &g, const QString &mes) {
    TOpcoesREC o;
    // a deduction counts only when the revenue code it deducts from is in the revenue table
    o.DeducaoComCodigoNaTabela = true;
    // a heading's changes and collections over every entity of the chosen entity's court organ on the
    // same court unit and heading; its initial forecast and its accounts the chosen entity's
    o.MovimentosDoOrgao = true;
    o.ContasSoDasEscolhidas = true;
    // a line is headed through its own code of type 'A': one on another code has no heading
    o.LinhaSemCodigoAnaliticoFora = true;
    GeraMensalREC(g, mes, o);
}

void GeraMensalREC(TDmArqsBase &g, const QString &mes, const TOpcoesREC &opcoes) {
    const QString nome = NomeArquivoMensal(g, QStringLiteral("REC"), mes);
    ExecutaEscritor(g, nome, [&] {
        g.AbreArquivo(nome);
        if (!opcoes.CodigosCalculados && !ContasBancariasProntas(g, 152))
            return;
        QVariantMap p;
        const QString ents = ParametrosMensal(g, mes, p);
        // the entities whose movements count: the chosen ones, or every entity of their court organs
        const QString entsMovimentos =
            opcoes.MovimentosDoOrgao
                ? QStringLiteral("SELECT O.EMPRESA FROM TABEMPRESA O WHERE O.CODAUDESP IN (SELECT O2.CODAUDESP "
                                 "FROM TABEMPRESA O2 WHERE O2.EMPRESA IN (%1))")
                      .arg(ents)
                : ents;
        const QString escolhida = QStringLiteral("%1.EMPRESA IN (") + ents + u')';

        // collections received on an account of another unit than their revenue line's
        g.Conexao()->ForEachRow(
            QStringLiteral(
                "SELECT B.FICHA, A.NLANC FROM RECEIT A JOIN RECDIS B ON B.FICHA = A.FICHA AND B.DB = "
                "A.DB JOIN DESCON C ON C.CONTA = A.CONTA AND C.DB = A.DB WHERE B.EMPRESA IN (%1) AND "
                "%2 AND A.VAREC <> 0 AND EXTRACT(MONTH FROM A.DTLAN) = :MES ORDER BY B.FICHA, A.NLANC")
                .arg(ents, opcoes.UnidadeSoEntrePreenchidas
                               ? QStringLiteral("C.CODLOCC <> B.CODLOREC")
                               : QStringLiteral("COALESCE(C.CODLOCC, '') <> COALESCE(B.CODLOREC, '') AND ") +
                                     (opcoes.UnidadeDeLinhaSemMarca ? QStringLiteral("COALESCE(B.EXTRA, 'N') <> 'S'")
                                                                    : QStringLiteral("B.EXTRA <> 'S'"))),
            p, [](const QList<TDbColumn> &) {},
            [&](QVector<QVariant> &r) {
                const QString problema =
                    opcoes.UnidadePeloLancamento
                        ? QStringLiteral("Unidade da Receita diferente da Unidade da Conta Bancária para o "
                                         "lançamento de Receita ") +
                              r[1].toString()
                        : QStringLiteral("Unidade da Receita diferente da Unidade da Conta Bancária para Ficha / "
                                         "Lançamento de Receita ") +
                              r[0].toString() + QStringLiteral(" / ") + r[1].toString();
                g.GravaLog(
                    QStringLiteral("M.REC.0001"), QStringLiteral("Unidade Orçamentária da Receita Inválida"),
                    QStringLiteral("E"), g.Arq, problema,
                    QStringLiteral(
                        "Entre no Vazadu Zorodi > Menu Receita > 1 - Lancamento e efetue o acerto"),
                    g.Seq);
            });

        // Revenue lines: per line its forecast with the changes up to the month and its positive
        // collections of the month and up to the month; deductions with their court code and the signs
        // turned. Then summed per entity, unit and revenue code.
        // (with OrigemDeTodoTipo the origin as the line's code names it, registered or not, as ARE heads
        // the line's reversals)
        const QString rubrica = opcoes.OrigemDeTodoTipo ? kAnuladas.rubricaLinha
                                                         : QStringLiteral("SUBSTRING(COALESCE(F.CODRE, E.CODRE) FROM 1 FOR 11)");
        const QString coleta =
            QStringLiteral("COALESCE((SELECT SUM(R.VAREC) FROM RECEIT R WHERE R.FICHA = A.FICHA "
                           "AND R.DB = A.DB %2AND EXTRACT(MONTH FROM R.DTLAN) %1 :MES), 0)");
        // the year's collection up to the month: the positive entries, or with the reversals
        const QString positivas = QStringLiteral("AND CAST(R.VAREC AS NUMERIC(14, 2)) > 0 ");
        const QString sinalAcumulado = opcoes.AcumuladoDeTodoSinal ? QString() : positivas;
        // (by the origin: its row's name, blank too, and the line's own code's only without that row, so
        // that the lines of one origin make one heading)
        const QString especificacao =
            opcoes.OrigemDeTodoTipo || opcoes.NomePelaOrigem
                ? QStringLiteral("CASE WHEN F.CODRE IS NULL THEN E.NOMRE ELSE F.NOMRE END")
                : QStringLiteral("(SELECT FIRST 1 T.NOMREC FROM RECTAB T WHERE SUBSTRING(T.CODRE FROM 1 FOR 11) = ") +
                      rubrica + QStringLiteral(" AND T.DB = A.DB ORDER BY T.CODRE)");
        // `codigo`: which lines; `fator`: " * -1" to turn a deduction's signs; `doMes`, `ateMes`: which
        // collections of the month and up to it
        // (`ordem`: the part's place, as SqlPorConta numbers them)
        auto linhasDe = [&](const QString &codigo, const QString &fator, const QString &doMes,
                            const QString &ateMes, int ordem) {
            return QStringLiteral("SELECT C.CODAUDESP AS CODORGAO, D.CODAUDESP AS CODUNIDADE, ") + rubrica +
            QStringLiteral(" AS RUBRICA, ") + especificacao +
            QStringLiteral(
                " AS ESPECIFICACAO, (CASE WHEN %1 THEN COALESCE(A.TOTOR, 0) ELSE 0 END + "
                "COALESCE((SELECT SUM(L.VALOR) FROM RECALP L WHERE L.FICHA = A.FICHA AND L.DB = A.DB AND "
                "EXTRACT(MONTH FROM L.DTLAN) <= :MES), 0))")
                .arg(escolhida.arg(QLatin1Char('A'))) +
            fator + QStringLiteral(" AS VLPREVISTO, ") +
            coleta.arg(QStringLiteral("="), doMes) + fator + QStringLiteral(" AS VLMES, ") +
            coleta.arg(QStringLiteral("<="), ateMes) + fator +
            QStringLiteral(" AS VLACUM, CASE WHEN %4 THEN 1 ELSE 0 END AS ESCOLHIDA, %5 AS PARTE "
                           "FROM RECDIS A JOIN TABEMPRESA C ON C.EMPRESA = A.EMPRESA "
                           "JOIN TABUNIDADE D ON D.CODLO = A.CODLOREC "
                           "%2"
                           "WHERE A.EXTRA = 'N' AND %3 AND A.EMPRESA IN (%1)")
                .arg(entsMovimentos, opcoes.OrigemDeTodoTipo
                               ? QStringLiteral("JOIN RECTAB E ON E.CODRE = A.CODRE AND E.DB = A.DB "
                                                "LEFT JOIN RECTAB F ON F.CODRE = E.CODRE_ORIGEM AND F.DB = E.DB ")
                               : QStringLiteral(
                                     "LEFT JOIN RECTAB E ON E.CODRE = A.CODRE AND E.DB = A.DB AND E.TIPO = 'A' "
                                     "LEFT JOIN RECTAB F ON F.CODRE = E.CODRE_ORIGEM AND F.DB = E.DB AND "
                                     "F.TIPO = 'A' "),
                     codigo, escolhida.arg(QLatin1Char('A')), QString::number(ordem));
        };
        QString linhas = linhasDe(QStringLiteral("A.CODRE NOT STARTING WITH '9'") +
                                      (opcoes.LinhaSemCodigoAnaliticoFora && !opcoes.OrigemDeTodoTipo
                                           ? QStringLiteral(" AND E.CODRE IS NOT NULL")
                                           : QString()),
                                  QString(), positivas, sinalAcumulado, 0);
        const QString deducao = QStringLiteral("COALESCE((SELECT SUM(R.VAREC) FROM RECEIT R WHERE R.FICHA = "
                                               "B.FICHA AND R.FICHADEDUZ = A.FICHA AND "
                                               "R.DB = B.DB %2AND EXTRACT(MONTH FROM R.DTLAN) %1 "
                                               ":MES), 0) * -1");
        const QString negativas = QStringLiteral("AND R.VAREC < 0 ");
        // the "9" lines outside "95": headed by their origin as revenue lines, the signs turned
        if (opcoes.DeducoesForaDe95PelaOrigem)
            linhas += QStringLiteral(" UNION ALL ") +
                      linhasDe(QStringLiteral("A.CODRE STARTING WITH '9' AND A.CODRE NOT STARTING WITH '95'"),
                               QStringLiteral(" * -1"), QStringLiteral("AND CAST(R.VAREC AS NUMERIC(14, 2)) < 0 "),
                               opcoes.AcumuladoDeTodoSinal ? QString() : negativas, 1);
        // the deduction's court code: whole, or as the bank-account rows carry it
        const QString rubricaDeducao = opcoes.DeducaoPeloCodigoInteiro
                                           ? QStringLiteral("A.COD_TCE")
                                           : QStringLiteral("SUBSTRING(A.COD_TCE FROM 1 FOR 12)");
        // the deduction names' texts are bound to the main query alone
        QVariantMap pTextos = p;
        const QString deducoes =
            QStringLiteral("SELECT C.CODAUDESP AS CODORGAO, D.CODAUDESP AS CODUNIDADE, ") + rubricaDeducao +
            QStringLiteral(
                " AS RUBRICA, ") +
            (opcoes.DeducoesPelaTabela ? SqlEspecificacaoDeducaoTabela(pTextos) : QStringLiteral("A.NOMRE_TCE")) +
            QStringLiteral(
                " AS ESPECIFICACAO, CASE WHEN %1 THEN COALESCE(A.VALOR, 0) ELSE 0 END * -1 + COALESCE((SELECT "
                "SUM(L.VALOR) "
                "FROM RECALP L WHERE L.FICHA = B.FICHA AND L.FICHA_DEDUZ = A.FICHA AND L.DB = B.DB AND "
                "EXTRACT(MONTH FROM L.DTLAN) <= :MES), 0) * -1 AS "
                "VLPREVISTO, ")
                .arg(escolhida.arg(QLatin1Char('B'))) +
            deducao.arg(QStringLiteral("="), negativas) + QStringLiteral(" AS VLMES, ") +
            deducao.arg(QStringLiteral("<="), opcoes.AcumuladoDeTodoSinal ? QString() : negativas) +
            QStringLiteral(" AS VLACUM, CASE WHEN ") + escolhida.arg(QLatin1Char('B')) +
            QStringLiteral(
                " THEN 1 ELSE 0 END AS ESCOLHIDA, 2 AS PARTE FROM RECORC_DEDUCOES A JOIN RECDIS B ON B.CODRE = "
                "A.CODRE_REF "
                "AND B.DB = A.DB "
                "JOIN TABEMPRESA C ON C.EMPRESA = B.EMPRESA JOIN TABUNIDADE D ON D.CODLO = B.CODLOREC "
                "%3WHERE %2 AND B.EMPRESA IN (%1)")
                .arg(entsMovimentos,
                     opcoes.DeducoesForaDe95PelaOrigem ? QStringLiteral("A.CODRE_REF STARTING WITH '95'")
                                                       : QStringLiteral("A.CODRE_REF STARTING WITH '9'"),
                     opcoes.DeducaoComCodigoNaTabela
                         ? QStringLiteral("JOIN RECTAB T ON T.CODRE = A.CODRE AND T.DB = A.DB ")
                         : QString());
        AbreConsultaParams(
            g,
            QStringLiteral(
                "SELECT CODORGAO, CODUNIDADE, RUBRICA, ESPECIFICACAO, SUM(VLPREVISTO) AS VLPREVISTO, "
                "SUM(VLMES) AS VLARRECADADOMES, SUM(VLACUM) AS VLARRECADADOACUMULADO%3 FROM (%1 UNION ALL "
                "%2) GROUP BY %4 HAVING SUM(VLMES) <> 0 AND MAX(ESCOLHIDA) = 1 ORDER BY %4")
                .arg(linhas, deducoes,
                     opcoes.RubricasPorParte ? QStringLiteral(", PARTE") : QString(),
                     opcoes.RubricasPorParte ? QStringLiteral("8, 1, 2, 3, 4") : QStringLiteral("1, 2, 3, 4")),
            pTextos);
        const TLimpaFiltro l2(g.CdsSql2), l3(g.CdsSql3);
        TColetas arrecadadas = kArrecadadas;
        arrecadadas.deducaoNaTabela = opcoes.DeducaoNasContasComCodigoNaTabela;
        if (opcoes.OrigemDeTodoTipo) {
            // the accounts of a line under its heading, as its "10" (a deduction's too)
            arrecadadas.rubricaLinha = kAnuladas.rubricaLinha;
            arrecadadas.codigoDeTodoTipo = true;
            arrecadadas.deducaoSemOrigemPelaPropria = true;
        }
        AbreContas(g, opcoes.ContasSoDasEscolhidas ? ents : entsMovimentos, p, arrecadadas, opcoes);

        TFDQuery *q = g.CdsSql;
        for (q->First(); !q->Eof(); q->Next()) {
            if (q->FieldByName("VLARRECADADOMES").AsCurrency().IsZero())
                continue;
            TRegistroFixo(g)
                .Anexa(InicioLinha(g, q))
                .Anexa("S", Campo(q, "ESPECIFICACAO"), 100)
                .Anexa(CampoValor(g, q, "VLPREVISTO"))
                .Anexa(CampoValor(g, q, "VLARRECADADOMES"))
                .Anexa(CampoValor(g, q, "VLARRECADADOACUMULADO"))
                .Anexa(CampoSequencia(g))
                .Grava();
            GravaContas(g, q, g.CdsSql2, g.CdsSql3, 104, 98, false, opcoes.FonteComoGravada);
        }
        g.FechaArquivo(152);
    });
}

void GeraMensalARE(TDmArqsBase &g, const QString &mes) {
    GeraMensalARE(g, mes, TOpcoesREC());
}

void GeraMensalARE(TDmArqsBase &g, const QString &mes, const TOpcoesREC &opcoes) {
    const QString nome = NomeArquivoMensal(g, QStringLiteral("ARE"), mes);
    ExecutaEscritor(g, nome, [&] {
        g.AbreArquivo(nome);
        if (!opcoes.CodigosCalculados && !ContasBancariasProntas(g, 281))
            return;
        QVariantMap p;
        const QString ents = ParametrosMensal(g, mes, p);
        // negative collections of ordinary lines, positive ones of deductions: both annul revenue
        TColetas anuladas = kAnuladas;
        anuladas.deducao = opcoes.RubricaDeducaoAnulada;
        anuladas.codigoDeTodoTipo = opcoes.AnuladasDeTodoTipo;
        anuladas.deducaoOrigem = opcoes.RubricaDeducaoAnulada;
        anuladas.codigoNaTabela = opcoes.AnuladasSoComCodigoNaTabela;
        AbreConsultaParams(g,
                           opcoes.RubricasPorParte
                               ? SqlAgrupado(SqlPorConta(ents, 0, anuladas, opcoes), 0, true)
                               : SqlAnuladasPorRubrica(SqlPorConta(ents, 0, anuladas, opcoes)),
                           p);
        const TLimpaFiltro l2(g.CdsSql2), l3(g.CdsSql3);
        AbreContas(g, ents, p, anuladas, opcoes);

        TFDQuery *q = g.CdsSql;
        for (q->First(); !q->Eof(); q->Next()) {
            TRegistroFixo(g)
                .Anexa(InicioLinha(g, q))
                .Anexa(CampoValor(g, q, "VLRECEITA"))
                .Anexa("S", QStringLiteral("ANULAÇÃO DE RECEITA"), 255)
                .Anexa(CampoSequencia(g))
                .Grava();
            GravaContas(g, q, g.CdsSql2, g.CdsSql3, 233, 227, opcoes.DvContaNumericoNasFontes,
                        opcoes.FonteComoGravada);
        }
        g.FechaArquivo(281);
    });
}
