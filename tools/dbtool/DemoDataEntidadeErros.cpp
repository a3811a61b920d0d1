// A second entity of the demo, made to have the errors a monthly generation reports, so a user sees
// them without touching the main entity: a commitment of March without its procurement modality and
// an extra-budgetary sheet without its unit. Its registry is complete, so the checks every run makes
// over all entities pass.
#include "DemoComum.h"

namespace demo {

void FillContabilEntidadeComErros(TFDConnection &c, int ano) {
    const int empresa = kEntidadeComErros;
    Insert(c, "TABEMPRESA",
           {{"EMPRESA", empresa},
            {"NOME", QStringLiteral("Entidade de Demonstração com Erros")},
            {"CODAUDESP", 10 + empresa},
            {"COD_UNID", empresa},
            {"TIPO", 6},
            {"CGC", Cnpj(QStringLiteral("017654390001"))},
            // its manager, as the planning files of every entity with a budget distribution report him
            {"CPF_AUTORID", Cpf(QStringLiteral("017654397"))},
            {"ENDERECO", QStringLiteral("Rua das Inconsistências, 7")},
            {"BAIRRO", QStringLiteral("Centro")},
            {"DATA_INICIO", QDate(ano, 1, 1)},
            {"INCORPORADO", "N"}});
    // the demo's own users see it, as they see every entity
    for (const char *login : {"demo", "programador", "@representante"})
        Insert(c, "SENHA_EMPRESA", {{"LOGIN", QLatin1String(login)}, {"EMPRESA", empresa}});
    const QString codlo = QStringLiteral("0201401");
    const qint64 pkUnidade = NewPk(c);
    Insert(c, "TABUNIDADE",
           {{"PK_TABUNIDADE", pkUnidade},
            {"PODER", "02"},
            {"ORGAO", "014"},
            {"UNIDADE", "01"},
            {"CODLO", codlo},
            {"NOME", QStringLiteral("Unidade da Entidade com Erros")},
            {"CODAUDESP", empresa * 10 + 1},
            {"CODTCE", "06"}});
    const int ficha = 97001;
    Insert(c, "DESDIS",
           {{"PK_DESDIS", NewPk(c)},
            {"FICHA", ficha},
            {"EMPRESA", empresa},
            {"EXTRA", "N"},
            {"PODER", "02"},
            {"ORGAO", "014"},
            {"UNIDADE", "01"},
            {"CODLO", codlo},
            {"FK_TABUNIDADE", pkUnidade},
            {"PROGRAMA", "0001"},
            {"FUNCAO", "04"},
            {"SUBFUNCAO", "122"},
            {"PROJATIV", "2001"},
            {"CATEGORIA", "3"},
            {"GRUPO", "3"},
            {"MODALIDADE", "90"},
            {"ELEMENTO", "30"},
            {"DESDOBRO", "00"},
            {"CATEC", "3.3.90.30.00"},
            {"FONGRUPO", kFonteGrupo},
            {"FONCODIGO", kFonteCodigo},
            {"VINGRUPO", "100"},
            {"VINCODIGO", "000000"},
            {"DOTAC", Cur(Currency::FromInt(50000))},
            {"CREDITO", "OR"},
            {"RPROC", "N"}});
    // the commitment's procurement left empty: the monthly commitments file reports it
    const Currency valor = Currency::FromInt(1500);
    Insert(c, "DESPES",
           {{"PK_DESPES", NewPk(c)},
            {"PKEMP", 97001},
            {"FICHA", ficha},
            {"NEMPG", 97001},
            {"DATAE", QDate(ano, 3, 10)},
            {"VADEM", Cur(valor)},
            {"VAORIGINAL", Cur(valor)},
            {"VINGRUPO", "100"},
            {"TPEM", "OR"},
            {"CODIF", 1},
            {"PRODU", QStringLiteral("Material de consumo sem a modalidade da licitação")}});
    // the extra-budgetary sheet without its unit: the monthly extra-budgetary file reports it
    Insert(c, "EXTRA",
           {{"PK_EXTRA", NewPk(c)},
            {"EMPRESA", empresa},
            {"EXTRA", 97002},
            {"BALCO", "218810"},
            {"BALCO_TCE", "218810101"},
            {"DESCRICAO", QStringLiteral("INSS Retido sem unidade")},
            {"TIPOBALANCO_TCE", 1}});
}

} // namespace demo
