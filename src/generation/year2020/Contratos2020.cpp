// Monthly file CON of 2020: the contracts signed, committed or amended in the month, with their works,
// term extensions, value changes and cancellations. No later exercise writes these records (their CON
// holds its trailer alone), so the writer is this year's own.
#include "generation/year2020/Mensal2020.h"

#include "foundation/utils/Rotinas.h"
#include "generation/writers/MensalComum.h"
#include "platform/ValueText.h"

#include <QRegularExpression>

namespace {

// Handed to FechaArquivo. With a two-character record type it makes 933 characters, the length
// every record here has before its sequence field: a "21" is 2 + 29 + 4 + 8 + 4 + 886 = 933.
// Widening a field means shrinking that record's filler by as much.
constexpr int kFillerCON = 931;

QString Maiusculas(TClientDataSet *q, const char *campo) {
    return Campo(q, campo).toUpper();
}

// The key that ties a detail row to its contract: organ, unit, number, year and adjustment type as
// trimmed texts.
QStringList ChaveContrato(TClientDataSet &d) {
    // The order of the columns matters: the writer reads position 0 as the organ and position 1 as
    // the unit. Trimming lets values padded to different widths still compare equal.
    QStringList k;
    for (const char *c : {"CODORGAO", "CODUNIDADE", "NROCONTRATO", "ANOCONTRATO", "TIPOAJUSTE"})
        k << d.FieldByName(QLatin1String(c)).AsString().trimmed();
    return k;
}

// Narrows a detail query, opened once for the whole month, to the rows of one contract, so no
// query is run per contract. Without a second test in aceita the key alone decides; with one, a
// row must pass both.
void FiltraContrato(TFDQuery *detalhe, const QStringList &chave,
                    std::function<bool(TClientDataSet &)> aceita = {}) {
    // The key and the test are captured by value because the predicate is still called while the
    // caller walks the rows, after this function has returned.
    detalhe->SetFilterPredicate([chave, aceita](TClientDataSet &d) {
        return ChaveContrato(d) == chave && (!aceita || aceita(d));
    });
    detalhe->SetFiltered(true);
    // The previous contract's loop left the query at its end, so it has to go back to the first
    // row that passes the new filter.
    detalhe->First();
}

// The key columns of every CON query over the contract alias C, its entity E and unit U.
const QString kChave = QStringLiteral(
    "E.CODAUDESP AS CODORGAO, U.CODAUDESP AS CODUNIDADE, COALESCE(C.CONTRATONUM, SUBSTRING(C.CODIGO "
    "FROM 1 FOR 4)) AS NROCONTRATO, C.ANO AS ANOCONTRATO, '1' AS TIPOAJUSTE ");
// The entity is required but the unit is not: a contract without a registered unit stays in the
// result with a null unit code, which is what lets M.CON.0001 report it.
const QString kJuncaoContrato = QStringLiteral(
    "JOIN TABEMPRESA E ON E.EMPRESA = C.EMPRESA LEFT JOIN TABUNIDADE U ON U.CODLO = C.CODLOCO ");
// the contract is not on the 712310900 ledger (one without debit account is on none)
const QString kForaDoDebito712310900 = QStringLiteral("COALESCE(C.BALCO_DEBITO, '') <> '712310900' ");
// The one placeholder takes the date column and is replaced in both places. A null date makes the
// test unknown, so such a row is not selected by it.
const QString kNoMes = QStringLiteral("EXTRACT(MONTH FROM %1) = :MES AND EXTRACT(YEAR FROM %1) = :ANO");
// An EXISTS and not a join, so a contract with several commitments in the month does not come out
// once for each of them.
const QString kEmpenhoNoMes = QStringLiteral(
    "EXISTS (SELECT 1 FROM DESPES D WHERE D.CONTRATO = C.CODIGO AND D.DB = C.DB AND "
    "EXTRACT(MONTH FROM D.DATAE) = :MES AND EXTRACT(YEAR FROM D.DATAE) = :ANO)");

} // namespace

QString ModalidadeContrato2020(const QString &modali, const QString &obra, bool obraComoGravada) {
    // the commitments' rule over the contract's own modality text, but "OUTRO" is "99" here; an auction
    // and a trading session are told only by their words, with or without the tilde
    const QString m =
        ModalidadeLicitacao(QString(), modali, modali,
                            obraComoGravada ? obra.trimmed() : obra.trimmed().toUpper(), false, true);
    // The shared rule's "00" becomes "99" here; the writer turns every "99" back into "00" when
    // OutroComoZero is set.
    return m == u"00" ? QStringLiteral("99") : m;
}

// Picks the legal-basis code from one of two sources. A waiver or unenforceability, recognised by
// its words in any letter case, takes the contract's own clause exactly as stored, without
// padding; everything else, and a null clause, goes through CodigoFundamentoLegal with the
// procurement record's texts.
QString FundamentoContrato2020(const QString &modali, const QVariant &inciso, const QString &licit,
                               const QString &artigoInciso, bool numeralInteiro) {
    const QString m = modali.toUpper();
    if ((m.contains(QLatin1String("DISPENSA")) || m.contains(QLatin1String("INEXIG"))) && !inciso.isNull())
        return inciso.toString();
    // the procurement record's texts, read whatever their letter case
    QString artigo = artigoInciso.toUpper();
    // The upper-casing above also raised these two words, so they are put back in the lower case
    // handed to CodigoFundamentoLegal: "Art. 24, Inciso IV" arrives as "ART. 24, inciso IV".
    artigo.replace(QLatin1String("INCISO "), QLatin1String("inciso "));
    artigo.replace(QLatin1String("CAPUT"), QLatin1String("caput"));
    const QString codigo = CodigoFundamentoLegal(QString(), licit.toUpper(), artigo, numeralInteiro);
    // A single character is padded to two, "4" giving "04", but a lone "0" is returned as it is,
    // and so is an empty result.
    return codigo.size() == 1 && codigo != u"0" ? codigo.rightJustified(2, u'0') : codigo;
}

// The variant for FundamentoComoEscrito: same choice of source, but with the texts as stored.
// "Dispensa" in mixed case does not match here and goes on to CodigoFundamentoLegal, and a
// one-digit result is not padded.
QString FundamentoContratoComoEscrito(const QString &modali, const QVariant &inciso, const QString &licit,
                                     const QString &artigoInciso, bool numeralInteiro) {
    if ((modali.contains(QLatin1String("DISPENSA")) || modali.contains(QLatin1String("INEXIG"))) &&
        !inciso.isNull())
        return inciso.toString();
    return CodigoFundamentoLegal(QString(), licit, artigoInciso, numeralInteiro);
}

// The order of the list decides, not the position in the number, and only one year is taken out,
// though in all its occurrences: "20172018" with 2018 listed first leaves "2017". A number that
// holds none of the years comes back unchanged.
QString SemPrimeiroAnoNoProcesso(QString numero, const QStringList &anos) {
    for (const QString &ano : anos)
        if (numero.contains(ano))
            return numero.remove(ano);
    return numero;
}

// Works out the eight-digit process number on text. For a direct procurement without a number,
// "0045/2018" as administrative number becomes "00452018", then "452018", then "45", and is
// returned as "00000045". The result can be longer than eight digits; the caller has to check for
// that.
QString NumeroProcessoContrato(const QString &nroProcesso, const QString &procAdm, bool direta) {
    QString numero = SomenteNumeros(nroProcesso);
    // An empty number counts as zeros only, since it holds no digit from 1 to 9 either.
    const bool soZeros = !numero.contains(QRegularExpression(QStringLiteral("[1-9]")));
    if (direta && soZeros) {
        // the administrative number as its value: its digits without the leading zeros, every "2018"
        // taken out of them
        numero = SomenteNumeros(procAdm);
        while (numero.startsWith(u'0'))
            numero.remove(0, 1);
        numero.remove(QStringLiteral("2018"));
    }
    // Applies to both sources: a process number "00122018" becomes "0012" here and "00000012" at
    // the end.
    numero = SemPrimeiroAnoNoProcesso(numero, {QStringLiteral("2018"), QStringLiteral("2017"), QStringLiteral("2016")});
    // Only leading zeros are given up to reach eight digits. Significant digits are kept, so a
    // number that is really too long shows as such and is not silently cut into another one.
    while (numero.size() > 8 && numero.startsWith(u'0'))
        numero.remove(0, 1);
    return numero.rightJustified(8, u'0');
}

// Without options of its own a run takes the defaults of TOpcoesCON; an exercise that differs
// calls the other overload.
void GeraMensalCON2020(TDmArqsBase &g, const QString &mes) {
    GeraMensalCON2020(g, mes, TOpcoesCON());
}

namespace {

// The 2018 master rows: the contracts that start in the month ("1"), then the addenda opened in it ("2"),
// each addendum with its contract's columns but its own dates, justification and value.
QString SqlContratosEAditamentos(const QString &ents) {
    // Both halves of the union share these columns, and the ORDER BY below names its columns by
    // position: 23 is TIPOCONTRATO, 6 is CODIGO and 24 is DATAFIRMATURA. A column added or removed
    // before them shifts those numbers.
    const QString colunas = QStringLiteral(
        ", C.CODIGO, CASE WHEN F.ESTRANGEIRO = 'S' THEN F.ESTRANGEIRO_DOC ELSE F.INSMF END AS CPFCNPJ, "
        "COALESCE(C.DTPUBL, (SELECT MIN(P.DTPUB) FROM CONTRATOS_PUBLICACOES P WHERE P.CONTRATO = C.CODIGO "
        "AND P.DB = C.DB)) AS DTPUBL, F.NOME AS NOMECREDOR, F.ESTRANGEIRO, F.CODTIP, C.MODALI, H.OBRA, "
        "C.INCISO, G.LICIT, G.ARTIGO_INCISO, C.JUSTIFICATIVA, C.RAZAOESCOLHA, C.PROCLIC, C.NPROLI, "
        "C.ASSUNTO, COALESCE(C.SEQTCE, 0) AS SEQTCE, ");
    // A contract needs a registered creditor to appear, but not a procurement: the two LEFT JOINs
    // leave the procurement's columns null. CADLIC is reached through CADLICITACAO, so it is null
    // whenever that one is.
    const QString juncao = kJuncaoContrato +
                           QStringLiteral("JOIN DESFOR F ON F.CODIF = C.CODIF "
                                          "LEFT JOIN CADLICITACAO H ON H.NLICITACAO = C.NUMLIC AND H.DB = C.DB "
                                          "LEFT JOIN CADLIC G ON G.NUMLIC = H.NUMLIC AND G.DB = H.DB ");
    // The union takes its column names from the first half, so the second must keep the same
    // order. An addendum is chosen by its opening date but dated by DTLAN, and falls back to the
    // contract's object when it has no justification. Each arg call fills only the WHERE text it
    // is attached to, not the whole concatenation.
    return QStringLiteral("SELECT ") + kChave + colunas +
           QStringLiteral("'1' AS TIPOCONTRATO, C.VIGENI AS DATAFIRMATURA, C.VIGENI AS DATAINICIO, C.VIGENF "
                          "AS DATAFINAL, C.OBJETO, C.VALCON FROM CONTRATOS C ") +
           juncao + QStringLiteral("WHERE C.EMPRESA IN (%1) AND %2 UNION ALL SELECT ")
                        .arg(ents, kNoMes.arg(QStringLiteral("C.VIGENI"))) +
           kChave + colunas +
           QStringLiteral("'2', CA.DTLAN, CA.DTLAN, CA.DATAENCERRAMENTO, COALESCE(CAST(SUBSTRING(CA.JUSTIF FROM 1 "
                          "FOR 1024) AS VARCHAR(1024)), C.OBJETO), CA.VALOR "
                          "FROM CONTRATOSADITAMENTO CA JOIN CONTRATOS C ON C.CODIGO = CA.CONTRATO AND C.DB = "
                          "CA.DB ") +
           // the contracts first, then the addenda, each part by contract and date
           juncao + QStringLiteral("WHERE C.EMPRESA IN (%1) AND %2 ORDER BY 23, 6, 24")
                        .arg(ents, kNoMes.arg(QStringLiteral("CA.DATAABERTURA")));
}

} // namespace

// Opens one master query and four detail queries for the whole month, then walks the master rows.
// Each row has its codes derived and checked, and is written as a "10" followed at once by its
// details: works ("11"), extensions ("21"), value changes ("22") and cancellations ("23"). Details
// are matched by key and not by a query per contract, so the key columns must mean the same in all
// five queries.
void GeraMensalCON2020(TDmArqsBase &g, const QString &mes, const TOpcoesCON &opcoes) {
    const TOpcoesCON &o = opcoes;
    const QString nome = NomeArquivoMensal(g, QStringLiteral("CON"), mes);
    ExecutaEscritor(g, nome, [&] {
        g.AbreArquivo(nome);
        QVariantMap p;
        // The entity list is placed in the SQL text through IN (%1), while the month and year
        // travel as the parameters in p, which all five queries share.
        const QString ents = ParametrosMensal(g, mes, p);
        const bool aditamentos = opcoes.ContratosEAditamentos;
        // The default master takes a contract that starts in the month, has a commitment in it or
        // had an addendum opened in it; a contract meeting several of these still gives one row,
        // as they are conditions and not joins. The other master gives a row per contract and per
        // addendum, told apart by TIPOCONTRATO.
        AbreConsultaParams(
            g,
            aditamentos ? SqlContratosEAditamentos(ents) :
            QStringLiteral("SELECT ") + kChave +
                QStringLiteral(
                    ", C.CODIGO, CASE WHEN UPPER(F.ESTRANGEIRO) = 'S' THEN F.ESTRANGEIRO_DOC ELSE F.INSMF END "
                    "AS CPFCNPJ, C.VIGENI, C.VIGENF, COALESCE(C.DTPUBL, (SELECT MIN(P.DTPUB) FROM "
                    "CONTRATOS_PUBLICACOES P WHERE P.CONTRATO = C.CODIGO AND P.DB = C.DB)) AS DTPUBL, "
                    "C.OBJETO, C.VALCON, F.NOME AS NOMECREDOR, F.ESTRANGEIRO, F.CODTIP, C.MODALI, H.OBRA, "
                    "C.INCISO, G.LICIT, G.ARTIGO_INCISO, C.JUSTIFICATIVA, C.RAZAOESCOLHA, C.PROCLIC, "
                    "C.NPROLI, C.ASSUNTO, '1' AS TIPOCONTRATO, C.VIGENI AS DATAFIRMATURA, C.VIGENI AS "
                    "DATAINICIO, C.VIGENF AS DATAFINAL "
                    "FROM CONTRATOS C ") +
                kJuncaoContrato +
                QStringLiteral(
                    "JOIN DESFOR F ON F.CODIF = C.CODIF "
                    "LEFT JOIN CADLICITACAO H ON H.NLICITACAO = C.NUMLIC AND H.DB = C.DB "
                    "LEFT JOIN CADLIC G ON G.NUMLIC = H.NUMLIC AND G.DB = H.DB "
                    "WHERE C.EMPRESA IN (%1) %5"
                    "AND ((%2) OR %3 OR EXISTS (SELECT 1 FROM CONTRATOSADITAMENTO A WHERE A.CONTRATO = "
                    "C.CODIGO AND A.DB = C.DB AND %4)) ORDER BY E.EMPRESA, C.CODIGO")
                    .arg(ents, kNoMes.arg(QStringLiteral("C.VIGENI")), kEmpenhoNoMes,
                         kNoMes.arg(QStringLiteral("A.DATAABERTURA")),
                         o.SemFundamentoNaoAplicavel
                             ? QStringLiteral("AND NOT (UPPER(C.FUNDLEGAL) CONTAINING 'OUTRO NÃO "
                                              "APLICÁVEL' OR UPPER(C.FUNDLEGAL) CONTAINING 'OUTRO NAO "
                                              "APLICAVEL') ")
                             : QString()),
            p);
        // These are g's own queries, not local ones, and each is left with a filter by
        // FiltraContrato; hence one guard object for each, held until the block ends. The master
        // in CdsSql is never filtered.
        TFDQuery *obras = g.CdsSql2, *prazos = g.CdsSql3, *valores = g.CdsSql4, *cancelamentos = g.CdsSql5;
        const TLimpaFiltro l2(obras), l3(prazos), l4(valores), l5(cancelamentos);
        // Common tail of the three queries over the addenda. It ends after the joins, so each of
        // them adds its own WHERE.
        const QString aditamento = QStringLiteral("FROM CONTRATOSADITAMENTO A JOIN CONTRATOS C ON C.CODIGO = "
                                                  "A.CONTRATO AND C.DB = A.DB ") +
                                   kJuncaoContrato;
        // (a contract without debit account is not on 712310900: its details are written; a contract
        // without stored value has its addenda alone as its new value)
        AbreDetalhe(obras,
                    QStringLiteral("SELECT ") + kChave +
                        (aditamentos ? QStringLiteral(", C.TIPOCOOBRA AS SUBASSUNTO, C.NUMOBRA AS CODOBRA, ")
                                     : QStringLiteral(", C.TIPOCOOBRA AS SUBASSUNTO, O.NUMERO AS CODOBRA, ")) +
                        QStringLiteral("O.ANO AS ANOOBRA, "
                                       "C.OBJETI FROM CONTRATOS_OBRA CO JOIN CONTRATOS C ON C.CODIGO = "
                                       "CO.CONTRATO AND C.DB = CO.DB ") +
                        kJuncaoContrato +
                        QStringLiteral("JOIN DESFOR F ON F.CODIF = C.CODIF "
                                       "JOIN CADOBRA O ON O.SEQUENCIAL = CO.CODOBRA AND O.DB = CO.DB "
                                       "WHERE C.EMPRESA IN (%1) AND ")
                            .arg(ents) +
                        (aditamentos ? QStringLiteral("C.TIPOCO = '03' AND %1 ").arg(kNoMes.arg(QStringLiteral("C.VIGENI")))
                                     : kForaDoDebito712310900 +
                                           QStringLiteral("AND C.TIPOCO = '01' AND ((%1) OR %2) ")
                                               .arg(kNoMes.arg(QStringLiteral("C.VIGENI")), kEmpenhoNoMes)) +
                        QStringLiteral("ORDER BY O.NUMERO, O.ANO"),
                    p);
        // the extensions and value changes are told apart by their history text, in any letter case
        AbreDetalhe(prazos,
                    QStringLiteral("SELECT ") + kChave +
                        QStringLiteral(", A.TERMO, A.DTLAN, A.TIPOHIST, DATEDIFF(DAY FROM C.VIGENF TO "
                                       "A.DATAENCERRAMENTO) AS PRAZO ") +
                        aditamento +
                        QStringLiteral("WHERE C.EMPRESA IN (%1) AND %2 AND %3"
                                       "A.TERMO <> '00000/00' ORDER BY A.TERMO, A.DTLAN")
                            .arg(ents, kNoMes.arg(QStringLiteral("A.DATAABERTURA")),
                                 aditamentos ? QString() : kForaDoDebito712310900 + QStringLiteral("AND ")),
                    p);
        // The new value is the contract's value plus its addenda up to this term: 1000 with +200
        // in term 00001/20 and -50 in 00002/20 gives 1150 for the second. Terms compare as text,
        // so the "00000/00" rows, which sort first, are in the sum although they get no "22".
        // ValorNovoAteAData also leaves out addenda opened later than this one.
        AbreDetalhe(
            valores,
            QStringLiteral("SELECT ") + kChave +
                QStringLiteral(
                    ", A.TERMO, A.DTLAN, A.TIPOHIST, A.VALOR, COALESCE(C.VALCON, 0) + COALESCE((SELECT SUM(X.VALOR) FROM "
                    "CONTRATOSADITAMENTO X WHERE X.CONTRATO = A.CONTRATO AND X.DB = A.DB AND X.TERMO <= "
                    "A.TERMO") +
                (o.ValorNovoAteAData ? QStringLiteral(" AND X.DATAABERTURA <= A.DATAABERTURA") : QString()) +
                QStringLiteral("), 0) AS VALORNOVO ") +
                aditamento +
                QStringLiteral("WHERE C.EMPRESA IN (%1) AND %2 AND %3"
                               "AND A.TERMO <> '00000/00' AND A.VALOR <> 0 ORDER BY A.TERMO, A.DTLAN")
                    .arg(ents, kNoMes.arg(QStringLiteral("A.DATAABERTURA")), kForaDoDebito712310900),
            p);
        // A cancellation is a negative addendum of term "00000/00". For a contract of 1000 and a
        // row of -300, VLRCANCELAMENTO is 300 and VLRCONTRATO, which counts the addenda up to that
        // date, is 700. The commitment columns gather the negative commitments of the same
        // contract and term. Both amounts are always selected; CancelamentoComEmpenhos decides
        // later which is written, and here whether a row without an opening date is placed by
        // DTLAN.
        AbreDetalhe(
            cancelamentos,
            QStringLiteral("SELECT ") + kChave +
                QStringLiteral(
                    ", C.NUMANU, C.DTANULA, -A.VALOR AS VLRCANCELAMENTO, (SELECT MAX(D.DATAE) FROM DESPES D WHERE D.CONTRATO = "
                    "C.CODIGO AND D.DB = C.DB AND D.TERMO = A.TERMO AND D.VADEM < 0) AS DTCANCELAMENTOEMP, "
                    "COALESCE((SELECT SUM(D.VADEM) FROM DESPES D WHERE D.CONTRATO = C.CODIGO AND D.DB = "
                    "C.DB AND D.TERMO = A.TERMO AND D.VADEM < 0), 0) AS VLCANCELAMENTOEMP, "
                    "COALESCE(C.VALCON, 0) + COALESCE((SELECT SUM(X.VALOR) FROM CONTRATOSADITAMENTO X WHERE X.CONTRATO = "
                    "A.CONTRATO AND X.DB = A.DB AND COALESCE(X.DATAABERTURA, X.DTLAN) <= "
                    "COALESCE(A.DATAABERTURA, A.DTLAN)), 0) AS VLRCONTRATO ") +
                aditamento +
                QStringLiteral("WHERE C.EMPRESA IN (%1) AND A.VALOR < 0 AND A.TERMO = '00000/00' AND %2 "
                               "ORDER BY A.DTLAN")
                    .arg(ents, kNoMes.arg(o.CancelamentoComEmpenhos ? QStringLiteral("COALESCE(A.DATAABERTURA, A.DTLAN)")
                                                                : QStringLiteral("A.DATAABERTURA"))),
            p);

        // Makes the test given to FiltraContrato. One word may stand anywhere in the history,
        // while of two words one must begin it. So "Acréscimo e prorrogação" yields both a "21"
        // and a "22", but "Prorrogação com acréscimo" only a "21". The captured pointers are to
        // string literals, which outlive the predicate.
        auto historico = [](const char *inicio, const char *outro) {
            return [inicio, outro](TClientDataSet &d) {
                const QString h = d.FieldByName(QStringLiteral("TIPOHIST")).AsString().toUpper();
                return outro ? h.startsWith(QString::fromUtf8(inicio)) || h.startsWith(QString::fromUtf8(outro))
                             : h.contains(QString::fromUtf8(inicio));
            };
        };
        const QString solucao =
            QStringLiteral("Entre no Vazadu Zorodi > Menu Cadastros Auxiliares > 11 - Contratos e informe");
        TFDQuery *q = g.CdsSql;
        for (q->First(); !q->Eof(); q->Next()) {
            // This key keeps a missing code empty, and the checks and the written records use it;
            // the copy below serves only to find the details.
            const QStringList chave = ChaveContrato(*q);
            // the key its details are looked for under: a missing organ or unit code as "00", so the
            // details that lack the code too are not this contract's
            QStringList chaveDetalhes = chave;
            for (int i : {0, 1})
                if (chaveDetalhes[i].isEmpty())
                    chaveDetalhes[i] = QStringLiteral("00");
            const QString numero = Campo(q, "NROCONTRATO"), ano = Campo(q, "ANOCONTRATO");
            const QString doContrato = numero + u'/' + ano;
            // Reporting does not stop the contract: its record is still written after an error,
            // except where a continue follows. The file and sequence are read at the moment of the
            // call, so the log points at the current place in the output.
            auto erro = [&](const char *codigo, const QString &descricao, const QString &problema) {
                g.GravaLog(QLatin1String(codigo), descricao, QStringLiteral("E"), g.Arq, problema, solucao, g.Seq);
            };
            // With this option letter case counts in the works mark, the foreign mark and the
            // search for the modality's words; otherwise they are raised to upper case first.
            const bool comoGravadas = opcoes.MarcasComoGravadas;
            QString modalidade = ModalidadeContrato2020(Campo(q, "MODALI"), Campo(q, "OBRA"), comoGravadas);
            // Done before the process number is worked out, so a contract changed to "00" here no
            // longer meets the "99" test that lets it borrow the administrative number.
            if (opcoes.OutroComoZero && modalidade == u"99")
                modalidade = QStringLiteral("00");
            const QString fundamento =
                opcoes.FundamentoComoEscrito
                    ? FundamentoContratoComoEscrito(Campo(q, "MODALI"), q->FieldByName("INCISO").Value(),
                                                    Campo(q, "LICIT"), Campo(q, "ARTIGO_INCISO"),
                                                    opcoes.IncisoPeloNumeralInteiro)
                    : FundamentoContrato2020(Campo(q, "MODALI"), q->FieldByName("INCISO").Value(),
                                             Campo(q, "LICIT"), Campo(q, "ARTIGO_INCISO"),
                                             opcoes.IncisoPeloNumeralInteiro);
            // Governs several later steps: whether the clause or the process number is required,
            // whether the administrative number may stand in for the process number, and whether
            // the justification texts are filled in.
            const bool direta = modalidade == u"10" || modalidade == u"11";
            // the process number and year as the query's columns give them
            const QString proclic = Campo(q, "PROCLIC");
            const QString modali = comoGravadas ? Campo(q, "MODALI") : Maiusculas(q, "MODALI");
            QString nroProcesso, anoProcesso;
            if (!q->FieldByName("PROCLIC").IsNull()) {
                // The text holds six digits, a separator and a two-digit year: "000123/20" gives
                // "000123" and "2020". A text that is empty but not null gives an empty number,
                // which M.CON.0005 reports unless the procurement is direct.
                nroProcesso = proclic.left(6);
                anoProcesso = QStringLiteral("20") + proclic.mid(7, 2);
            } else if (modali.contains(QLatin1String("INEXIG")) || modali.contains(QLatin1String("DISPENSA"))) {
                // Without a procurement process the administrative number serves with the
                // contract's year; when that is missing too, the year is zero.
                nroProcesso = Campo(q, "NPROLI");
                anoProcesso = q->FieldByName("NPROLI").IsNull() ? QStringLiteral("0") : ano;
            } else {
                // Zeros and not empty texts, so M.CON.0005, which looks for a blank number, is not
                // raised for these contracts.
                nroProcesso = anoProcesso = QStringLiteral("0");
            }
            // The two numbers stand in for each other: this one falls back on the procurement
            // process, so M.CON.0006 means that the text chosen here is blank.
            const QString procAdm = q->FieldByName("NPROLI").IsNull() ? proclic : Campo(q, "NPROLI");

            // Tested on the original key, since the details' key already has "00" in place of a
            // missing unit.
            if (chave[1].isEmpty())
                erro("M.CON.0001", QStringLiteral("Campo \"Unidade\" Inválido"),
                     QStringLiteral("Unidade Orçamentária não informada para o Contrato ") + doContrato);
            if (Campo(q, "OBJETO").trimmed().isEmpty()) {
                erro("M.CON.0002", QStringLiteral("Campo \"objeto\" Inválido"),
                     QStringLiteral("Campo Objeto não informado para o Contrato ") + doContrato);
                erro("M.CON.0003", QStringLiteral("Campo \"Objeto\" Inválido"),
                     QStringLiteral("Campo Objeto não informado para o Contrato ") + doContrato);
            }
            // A blank clause can come from the contract itself: a stored clause that is empty but
            // not null is returned as it is by both legal-basis functions.
            if (direta && fundamento.trimmed().isEmpty())
                erro("M.CON.0004", QStringLiteral("Campo \"Inciso\" Inválido"),
                     QStringLiteral("Campo Inciso não informado para o Contrato ") + doContrato);
            if (!direta && nroProcesso.trimmed().isEmpty())
                erro("M.CON.0005", QStringLiteral("Campo \"N.Processo Licitatório\" Inválido"),
                     QStringLiteral("Campo \"N.Processo Licitatório não informado para o Contrato ") +
                         doContrato);
            if (procAdm.trimmed().isEmpty())
                erro("M.CON.0006", QStringLiteral("Campo \"Processo Administrativo\" Inválido"),
                     QStringLiteral("Campo Processo Administrativo não informado para o Contrato ") +
                         doContrato);
            if (Campo(q, "ASSUNTO").trimmed().isEmpty())
                erro("M.CON.0007", QStringLiteral("Campo \"Assunto\" Inválido"),
                     QStringLiteral("Campo Assunto não informado para o Contrato ") + doContrato);
            if (o.AnoObrigatorio && ano.trimmed().isEmpty()) {
                erro("M.CON.0008", QStringLiteral("Ano do contrato não informado."),
                     QStringLiteral("Ano não informado para o Contrato ") + numero +
                         QStringLiteral(". O registro não será gerado no TXT até ser corrigido."));
                // Leaves before the "10" is written, so neither the contract nor its details reach
                // the file. The errors found above are already logged by then.
                continue;
            }

            // a direct procurement without a process number takes the administrative one
            QString campoProcesso;
            QString campoAno = g.FormataCampo("N", anoProcesso, 4, "anoProcesso");
            // Two ways to the same pair of fields. This one handles the number as text and may
            // find it too long; the other formats it to eight positions first and compares its
            // numeric value.
            if (opcoes.ProcessoAdministrativoComoNumero) {
                // worked on the digits as text, so no number is too long to read
                const bool soZeros =
                    !SomenteNumeros(nroProcesso).contains(QRegularExpression(QStringLiteral("[1-9]")));
                // When the administrative number replaces the process number, the year has to
                // change with it, from the process's to the contract's. The condition is the same
                // one NumeroProcessoContrato applies, and the two must stay alike.
                if (direta && soZeros)
                    campoAno = g.FormataCampo("N", ano, 4, "anoProcesso");
                campoProcesso = NumeroProcessoContrato(nroProcesso, procAdm, direta);
                // Reported and replaced by zero, because a longer text would push every following
                // field of the fixed-width record out of place.
                if (campoProcesso.size() > 8) {
                    erro("M.CON.0010", QStringLiteral("Campo \"N.Processo Licitatório\" Inválido"),
                         QStringLiteral("O número do Processo ") + campoProcesso +
                             QStringLiteral(" não cabe nos 8 dígitos do campo para o Contrato ") + doContrato);
                    campoProcesso = g.FormataCampo("N", "0", 8, "nroProcesso");
                }
            } else {
                campoProcesso = g.FormataCampo("N", nroProcesso, 8, "nroProcesso");
                // Besides direct procurements, a contract of modality "99" borrows the
                // administrative number if it has one. The test is on the formatted field, so a
                // number of zeros counts as missing just as an empty one does. Number and year are
                // replaced together.
                if ((direta || (modalidade == u"99" && !procAdm.trimmed().isEmpty())) &&
                    campoProcesso.toLongLong() == 0) {
                    campoProcesso = g.FormataCampo("N", procAdm, 8, "nroProcesso");
                    campoAno = g.FormataCampo("N", ano, 4, "anoProcesso");
                }
                // the first of these years the number holds comes out wherever it stands
                campoProcesso = g.FormataCampo(
                    "N",
                    SemPrimeiroAnoNoProcesso(campoProcesso, {QStringLiteral("2019"), QStringLiteral("2018"),
                                                             QStringLiteral("2017"), QStringLiteral("2016")}),
                    8, "nroProcesso");
            }
            // the legal-basis text of a direct procurement (else its justification and reason)
            const QString textoLegal =
                opcoes.JustificativaPeloFundamento && direta ? TextoFundamentoLegal(fundamento, false, false)
                                                             : QString();

            // The 29 characters that follow the record type in all five record types. The details
            // reuse this text and do not format their own key, so they always carry the same key
            // as their "10".
            const QString inicio = Junta({g.FormataCampo("N", chave[0], 2, "CodOrgao"),
                                          g.FormataCampo("N", chave[1], 2, "CodUnidade"),
                                          g.FormataCampo("N", numero, 20, "nroContrato"),
                                          g.FormataCampo("N", ano, 4, "anoContrato"),
                                          g.FormataCampo("N", "1", 1, "TipoAjuste")});
            const QString tc = TipoCredor(comoGravadas ? Campo(q, "ESTRANGEIRO") : Campo(q, "ESTRANGEIRO").toUpper(),
                                          Campo(q, "CODTIP"));
            // The fields stand in the file in the order of these calls. With
            // JustificativaPeloFundamento both long texts receive the same legal text; without it
            // they hold the contract's justification and reason. In either case they are blank
            // unless the procurement is direct.
            TRegistroFixo(g)
                .Anexa("N", "10", 2)
                .Anexa(inicio)
                .Anexa("N", Campo(q, "CPFCNPJ"), 14, "CPFCNPJ")
                .Anexa("DSBARRA", Campo(q, "DATAFIRMATURA"), 8, "DataFirmaturaContrato")
                .Anexa("DSBARRA", Campo(q, "DTPUBL"), 8, "dtpubl")
                .Anexa("DSBARRA", Campo(q, "DATAINICIO"), 8, "datainicio")
                .Anexa("DSBARRA", Campo(q, "DATAFINAL"), 8, "datafinal")
                .Anexa("N", Campo(q, "TIPOCONTRATO"), 1, "TipoContrato")
                .Anexa("S", Campo(q, "OBJETO"), 255)
                .Anexa(CampoValor(g, q, "VALCON"))
                .Anexa("S", Campo(q, "NOMECREDOR"), 50)
                .Anexa("N", tc, 1, "TipoPessoa")
                .Anexa("N", modalidade, 2, "ModalidadeLicitacao")
                .Anexa("N", fundamento, 2, "FundamentoLegal")
                .Anexa("S",
                       opcoes.JustificativaPeloFundamento ? textoLegal
                       : direta                           ? Campo(q, "JUSTIFICATIVA")
                                                          : QString(),
                       250)
                .Anexa("S",
                       opcoes.JustificativaPeloFundamento ? textoLegal
                       : direta                           ? Campo(q, "RAZAOESCOLHA")
                                                          : QString(),
                       245)
                .Anexa(campoProcesso)
                .Anexa(campoAno)
                .Anexa("N", procAdm, 20, "ProcAdm")
                .Anexa("N", aditamentos ? Campo(q, "SEQTCE") : QStringLiteral("0"), 3, "nroInstrContrato")
                .Anexa("N", Campo(q, "ASSUNTO"), 2, "assunto")
                .Anexa(CampoSequencia(g))
                .Grava();

            for (FiltraContrato(obras, chaveDetalhes); !obras->Eof(); obras->Next()) {
                const QString sub = Campo(obras, "SUBASSUNTO");
                // The code moves to M.CON.0009 when the year is mandatory, because M.CON.0008 then
                // means a missing contract year. The work's record is written even so.
                if (sub.trimmed().isEmpty())
                    erro(o.AnoObrigatorio ? "M.CON.0009" : "M.CON.0008", QStringLiteral("Campo \"SubAssunto\" Inválido"),
                         QStringLiteral("Campo SubAssunto não informado para o Contrato ") + numero + u'/' +
                             Campo(obras, "ANOCONTRATO"));
                // The description goes out only for sub-subject "99"; for the others the 200
                // positions stay blank. The filler of 692 completes the 933 characters.
                TRegistroFixo(g)
                    .Anexa("N", "11", 2)
                    .Anexa(inicio)
                    .Anexa("N", sub, 2, "subassunto")
                    .Anexa("N", Campo(obras, "CODOBRA"), 4, "CodObra")
                    .Anexa("N", Campo(obras, "ANOOBRA"), 4, "anoObra")
                    .Anexa("S", sub.trimmed() == u"99" ? Campo(obras, "OBJETI") : QString(), 200)
                    .Anexa("S", QString(), 692)
                    .Anexa(CampoSequencia(g))
                    .Grava();
            }
            // The term loses its first digit to fit four positions: "00002/20" gives "0002". The
            // days run from the contract's final date to the addendum's closing date, so
            // 31/12/2020 to 31/03/2021 is 90.
            for (FiltraContrato(prazos, chaveDetalhes, historico("PRORROG", nullptr)); !prazos->Eof(); prazos->Next())
                TRegistroFixo(g)
                    .Anexa("N", "21", 2)
                    .Anexa(inicio)
                    .Anexa("N", Campo(prazos, "TERMO").mid(1, 4), 4, "Termo")
                    .Anexa("DSBARRA", Campo(prazos, "DTLAN"), 8, "dtFirmatura")
                    .Anexa("N", Campo(prazos, "PRAZO"), 4, "Prazo")
                    .Anexa("S", QString(), 886)
                    .Anexa(CampoSequencia(g))
                    .Grava();
            // With SemAlteracoesDeValor the loop ends before its first row, so no "22" is written.
            for (FiltraContrato(valores, chaveDetalhes, historico("ACRÉSCIMO", "DIMINUIÇÃO"));
                 !opcoes.SemAlteracoesDeValor && !valores->Eof(); valores->Next()) {
                const Currency valor = valores->FieldByName("VALOR").AsCurrency();
                const Currency zero;
                // The sign picks the field and the amount goes out positive: -50 is written as an
                // increase of 0 and a decrease of 50. A change of zero does not occur, as the
                // query leaves it out.
                TRegistroFixo(g)
                    .Anexa("N", "22", 2)
                    .Anexa(inicio)
                    .Anexa("N", Campo(valores, "TERMO").mid(1, 4), 4, "Termo")
                    .Anexa("DSBARRA", Campo(valores, "DTLAN"), 8, "dttermo")
                    .Anexa("V", CurrToStr(valor > zero ? valor : zero), 13, "valorAcrescimo")
                    .Anexa("V", CurrToStr(valor < zero ? -valor : zero), 13, "valorDecrescimo")
                    .Anexa(CampoValor(g, valores, "VALORNOVO"))
                    .Anexa("S", QString(), 851)
                    .Anexa(CampoSequencia(g))
                    .Grava();
            }
            // No history test is needed, since the query holds only cancellations. Their number
            // and date come from the contract, so several cancellations of one contract share
            // them.
            for (FiltraContrato(cancelamentos, chaveDetalhes); !cancelamentos->Eof(); cancelamentos->Next()) {
                const bool comEmpenhos = o.CancelamentoComEmpenhos;
                // The last amount changes meaning with the option: with the commitments it is the
                // contract's value after the cancellation, without them the cancelled amount
                // itself. The sum of the commitments is negative or zero, so dropping the minus
                // sign gives its size. Without them the date is blank and the amount zero.
                TRegistroFixo(g)
                    .Anexa("N", "23", 2)
                    .Anexa(inicio)
                    .Anexa("N", Campo(cancelamentos, "NUMANU"), 4, "Termo")
                    .Anexa("DSBARRA", Campo(cancelamentos, "DTANULA"), 8, "dtanula")
                    .Anexa("DSBARRA", comEmpenhos ? Campo(cancelamentos, "DTCANCELAMENTOEMP") : QString(), 8,
                           "DtaCancelamentoEmp")
                    .Anexa("V",
                           comEmpenhos
                               ? CurrToStr(cancelamentos->FieldByName("VLCANCELAMENTOEMP").AsCurrency())
                                     .remove(u'-')
                               : QStringLiteral("0"),
                           13, "VrlCancelamentoEmp")
                    .Anexa(CampoValor(g, cancelamentos, comEmpenhos ? "VLRCONTRATO" : "VLRCANCELAMENTO"))
                    .Anexa("S", QString(), 856)
                    .Anexa(CampoSequencia(g))
                    .Grava();
            }
        }
        // Reached also when the month has no contract, so the file is closed in the same way with
        // no records before.
        g.FechaArquivo(kFillerCON);
    });
}
