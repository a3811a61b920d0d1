// Balance files IDE, ORGAO and ISI: the city hall with its head of government, accountant and head of
// internal control; every entity still existing in the exercise; the software supplier.
#include "generation/writers/BalancoComum.h"

#include "foundation/core/FornecedorSoftware.h"
#include "foundation/utils/Rotinas.h"
#include "platform/ValueText.h"

namespace {

// Column of the city hall's first person (by code) whose responsibility type begins with `tipo`.
// `tipo` holds one or more type digits ("12": type 1 or 2).
QString Pessoa(const char *tipo, const char *coluna, const char *nome) {
    // Each digit becomes its own prefix test: "12" gives two conditions, TIPO_RESP starting with
    // '1' or starting with '2', while "8" gives just one.
    QStringList tipos;
    for (const char *t = tipo; *t; ++t)
        tipos << QStringLiteral("Z.TIPO_RESP STARTING WITH '%1'").arg(QLatin1Char(*t));
    // The parentheses around the joined tests keep the OR from escaping the company and DB
    // conditions. The text relies on an outer query that aliases TABEMPRESA as A, and it yields
    // null when nobody matches. Each call picks its row separately, so name, CPF and address
    // belong to one person only because all use the same filter and the same order by CODIGO. The
    // arguments go into the SQL as plain text, so pass constants, not data.
    return QStringLiteral("(SELECT FIRST 1 Z.%2 FROM RESPONSAVEIS Z WHERE Z.EMPRESA = A.EMPRESA AND Z.DB = "
                          "A.DB AND (%1) ORDER BY Z.CODIGO) AS %3")
        .arg(tipos.join(QStringLiteral(" OR ")), QLatin1String(coluna), QLatin1String(nome));
}

// Works on a copy and drops hyphens only, so "12345-678" becomes "12345678" and fits the
// eight-digit postal code field; other punctuation stays.
QString SemHifen(const QString &s) {
    return QString(s).remove(u'-');
}

} // namespace

void GeraBalancoIDE(TDmArqsBase &g) {
    GeraBalancoIDE(g, TOpcoesBalancoIDE{});
}

// One query gathers the city hall's address and its three officers, and each resulting row becomes
// one fixed-width record. With no entity of TIPO 1 there are no rows, and so no records.
void GeraBalancoIDE(TDmArqsBase &g, const TOpcoesBalancoIDE &opcoes) {
    GeraArquivoBalanco(g, QStringLiteral("IDE.txt"), [&] {
        // Always the city hall's identification, whatever entities the run covers.
        const char *chefe = opcoes.ChefePeloGestor ? "12" : "8";
        // The third argument is the alias under which the record below reads the value, so
        // renaming one here means changing the matching Campo call too.
        const QStringList pessoas = {Pessoa(chefe, "NOME", "CHEFE"),
                                     Pessoa(chefe, "CPF", "CPFCHEFE"),
                                     Pessoa(chefe, "ENDERECO", "ENDCHEFE"),
                                     Pessoa(chefe, "NUMERO", "NUMCHEFE"),
                                     Pessoa(chefe, "BAIRRO", "BAIRROCHEFE"),
                                     Pessoa(chefe, "MUNICIPIO", "CIDADECHEFE"),
                                     Pessoa(chefe, "ESTADO", "UFCHEFE"),
                                     Pessoa(chefe, "CEP", "CEPCHEFE"),
                                     Pessoa("4", "NOME", "CONTADOR"),
                                     Pessoa("4", "CPF", "CPFCONTADOR"),
                                     Pessoa("4", "CRC", "CRC"),
                                     Pessoa("4", "UF_CRC", "UFCRC"),
                                     Pessoa("5", "NOME", "CONTROLE"),
                                     Pessoa("5", "CPF", "CPFCONTROLE")};
        // Distinct identifications: two city halls that read alike give one record (the first
        // entity's place in the order).
        QStringList colunas = {QStringLiteral("ENDERECO"), QStringLiteral("BAIRRO"), QStringLiteral("CEP"),
                               QStringLiteral("CIDADE"), QStringLiteral("UF")};
        // Takes what follows the last " AS " of each subquery, for example CHEFE from "... ORDER
        // BY Z.CODIGO) AS CHEFE". A new person column therefore joins the list by itself.
        for (const QString &p : pessoas)
            colunas << p.section(QStringLiteral(" AS "), -1);
        // The same list serves SELECT and GROUP BY, so every selected column is also grouped. The
        // leading "X." covers the first name and the separator prefixes the rest: "X.ENDERECO,
        // X.BAIRRO, ...".
        const QString lista = QStringLiteral("X.") + colunas.join(QStringLiteral(", X."));
        // The subqueries are computed inside X so that the outer level can group by their aliases.
        // EMPRESA stays out of the grouping, where it would keep identical city halls apart, and
        // serves only for the order. CIDADE and UF come from the first CADCLI row by CGC and do
        // not depend on A, so they are the same for every city hall.
        AbreConsultaParams(g,
                           QStringLiteral("SELECT %2 FROM (SELECT A.EMPRESA, A.ENDERECO, A.BAIRRO, A.CEP, "
                                          "(SELECT FIRST 1 C.CID FROM CADCLI C ORDER BY C.CGC) AS CIDADE, "
                                          "(SELECT FIRST 1 C.EST FROM CADCLI C ORDER BY C.CGC) AS UF, %1 "
                                          "FROM TABEMPRESA A WHERE A.TIPO = 1) X GROUP BY %2 "
                                          "ORDER BY MIN(X.EMPRESA)")
                               .arg(pessoas.join(QStringLiteral(", ")), lista),
                           {});
        TFDQuery *q = g.CdsSql;
        // The cursor belongs to g, so code called inside the loop must leave g.CdsSql open and on
        // the current row.
        for (q->First(); !q->Eof(); q->Next()) {
            // A null street leaves the whole field empty instead of a lone ", " and number;
            // otherwise "RUA A" and "10" give "RUA A, 10".
            const QString endereco = q->FieldByName(QStringLiteral("ENDCHEFE")).IsNull()
                                         ? QString()
                                         : Campo(q, "ENDCHEFE") + QStringLiteral(", ") + Campo(q, "NUMCHEFE");
            // Position gives each field its meaning, so the order and widths must stay as they
            // are; the widths add up to 405, the last six being the sequence number.
            TRegistroFixo(g)
                .Anexa("N", "30", 2)
                .Anexa("N", g.CodMun, 4, "codmunicipio")
                .Anexa("N", g.Exerc, 4, "exercicio")
                .Anexa("DSBARRA", DateToStr(g.Hoje()), 8, "dtgeracao")
                .Anexa("S", Campo(q, "CHEFE"), 45)
                .Anexa("CPFSemPontos", Campo(q, "CPFCHEFE"), 11, "CPFChefe")
                .Anexa("S", Campo(q, "ENDERECO"), 50)
                .Anexa("S", Campo(q, "BAIRRO"), 20)
                .Anexa("S", Campo(q, "CIDADE"), 20)
                .Anexa("S", Campo(q, "UF"), 2)
                .Anexa("N", SemHifen(Campo(q, "CEP")), 8, "CEPLograPref")
                .Anexa("S", endereco, 50)
                .Anexa("S", Campo(q, "BAIRROCHEFE"), 20)
                .Anexa("S", Campo(q, "CIDADECHEFE"), 20)
                .Anexa("S", Campo(q, "UFCHEFE"), 2)
                .Anexa("N", SemHifen(Campo(q, "CEPCHEFE")), 8, "CEPLograGestor")
                .Anexa("S", Campo(q, "CONTADOR"), 45)
                .Anexa("CPFSemPontos", Campo(q, "CPFCONTADOR"), 11, "CPFContador")
                .Anexa("S", Campo(q, "CRC"), 11)
                .Anexa("S", Campo(q, "UFCRC"), 2)
                .Anexa("S", Campo(q, "CONTROLE"), 45)
                .Anexa("CPFSemPontos", Campo(q, "CPFCONTROLE"), 11, "CPFRespContrInterno")
                .Anexa("N", QString::number(g.Seq), 6, "sequencial")
                .Grava();
        }
        g.FechaArquivo(0);
    });
}

void GeraBalancoORGAO(TDmArqsBase &g) {
    GeraBalancoORGAO(g, TAcoesPlano::PlaPpaAcoes);
}

// Sets only the action source; the other options keep the defaults of TOpcoesBalancoORGAO.
void GeraBalancoORGAO(TDmArqsBase &g, TAcoesPlano acoes) {
    TOpcoesBalancoORGAO o;
    o.Acoes = acoes;
    GeraBalancoORGAO(g, o);
}

// For exercise 2023, an entity with DATA_EXT in 2023 or later, or with none, is listed, and one
// closed in 2022 is not. TodasAsEntidades drops both the filter and its ANO parameter, which must
// go together.
void GeraBalancoORGAO(TDmArqsBase &g, const TOpcoesBalancoORGAO &opcoes) {
    GeraArquivoBalanco(g, QStringLiteral("ORGAO.txt"), [&] {
        // The entities of the database (by default those still existing in the exercise); the run's list
        // takes no part.
        AbreConsultaParams(g,
                           QStringLiteral("SELECT E.EMPRESA, E.CODAUDESP, E.NOME, E.TIPO, E.CGC, E.ENDERECO, "
                                          "E.BAIRRO, E.CEP FROM TABEMPRESA E %1ORDER BY E.EMPRESA")
                               .arg(opcoes.TodasAsEntidades
                                        ? QString()
                                        : QStringLiteral("WHERE E.DATA_EXT IS NULL OR "
                                                         "EXTRACT(YEAR FROM E.DATA_EXT) >= :ANO ")),
                           opcoes.TodasAsEntidades ? QVariantMap{}
                                                   : QVariantMap{{QStringLiteral("ANO"), g.Exerc.toInt()}});
        TFDQuery *q = g.CdsSql;
        for (q->First(); !q->Eof(); q->Next()) {
            QString tipo = CodigoTipoEntidadeTCE(Campo(q, "NOME"), q->FieldByName("TIPO").Value());
            // An empty code means that name and type gave no mapping. Only then do the options
            // count: either a fixed "00", or a type taken from the entity's units, the one place
            // where Acoes has an effect.
            if (tipo.isEmpty())
                tipo = opcoes.TipoNaoMapeadoZerado
                           ? QStringLiteral("00")
                           : TipoPrimeiraUnidadeEmUso(g, q->FieldByName("EMPRESA").Value(), opcoes.Acoes);
            TRegistroFixo(g)
                .Anexa("N", "10", 2)
                .Anexa("N", Campo(q, "CODAUDESP"), 2, "codOrgao")
                .Anexa("S", Campo(q, "NOME"), 50)
                .Anexa("N", tipo, 2, "TipoOrgao")
                .Anexa("N", Campo(q, "CGC"), 14, "cnpjOrgao")
                .Anexa("S", Campo(q, "ENDERECO"), 50)
                .Anexa("S", Campo(q, "BAIRRO"), 20)
                .Anexa("N", Campo(q, "CEP"), 8, "cepLograOrgao")
                .Anexa("N", QString::number(g.Seq), 6, "sequencial")
                .Grava();
        }
        g.FechaArquivo(146);
    });
}

void GeraBalancoISI(TDmArqsBase &g, const QString &versao) {
    // Loaded before the file is generated and captured by reference, so the callback may run only
    // while this function is active.
    const TFornecedorSoftware f = TFornecedorSoftware::Carregar();
    GeraArquivoBalanco(g, NomeArquivoBalanco(g, QStringLiteral("ISI")),
                       [&] { GravaRegistroISI(g, f, f.RazaoSocial, versao); });
}
