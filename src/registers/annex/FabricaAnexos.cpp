/*
 * Ties the annexes' screen positions to the report modules that print them. Anexos gives the list
 * to show, and Criar builds the module for a chosen 0-based position, passing on the parent and
 * the database connection. The two agree by order alone, so a change to one list needs the same
 * change in the other.
 */
#include "registers/annex/FabricaAnexos.h"

#include "registers/annex/RelBalancete.h"
#include "registers/annex/RelComparativos.h"
#include "registers/annex/RelCronograma.h"
#include "registers/annex/RelListagens.h"
#include "registers/annex/RelPagar.h"

// Numero is text and runs one ahead of the position Criar takes: the entry "08" sits at index 7,
// and Criar(7) builds TdmRel_Balancete_GO, the class its Modulo names.
QList<TAnexoGO> TFabricaAnexosGO::Anexos() {
    return {
        {"01", QStringLiteral("Rendas Locais"), QStringLiteral("TdmRel_Renda_GO")},
        {"02", QStringLiteral("Listagem de Pagamentos"), QStringLiteral("TdmRel_Listagem_Pag_GO")},
        {"03", QStringLiteral("Despesa a Pagar"), QStringLiteral("TdmRel_Despesa_Pagar_GO")},
        {"04", QStringLiteral("Cronograma Mensal"), QStringLiteral("TdmRel_Cronograma_GO")},
        {"05", QStringLiteral("Analítico de Pagamento (Pessoal)"), QStringLiteral("TdmRel_Analitico_Pag_GO")},
        {"06", QStringLiteral("Comparativo Despesa"), QStringLiteral("TdmRel_Comp_Desp_GO")},
        {"07", QStringLiteral("Comparativo Receita"), QStringLiteral("TdmRel_Comp_Rec_GO")},
        {"08", QStringLiteral("Balancete Financeiro"), QStringLiteral("TdmRel_Balancete_GO")},
        {"09", QStringLiteral("Relação de Empenhos"), QStringLiteral("TdmRel_Listagem_Emp_GO")},
        {"10", QStringLiteral("Relação de Restos a Pagar"), QStringLiteral("TdmRel_Restos_Pagar_GO")},
        {"11", QStringLiteral("Relação Receita e Despesas Extras"), QStringLiteral("TDMRelDespRecExtra_GO")}};
}

// The numbered cases must follow the order of Anexos, as nothing here compares the created class
// with the Modulo text.
std::unique_ptr<TDMRelatorioAnexoGO> TFabricaAnexosGO::Criar(int posicao, QObject *parent,
                                                             TFDConnection *conexao) {
    switch (posicao) {
    case 0:
        return std::make_unique<TdmRel_Renda_GO>(parent, conexao);
    case 1:
        return std::make_unique<TdmRel_Listagem_Pag_GO>(parent, conexao);
    case 2:
        return std::make_unique<TdmRel_Despesa_Pagar_GO>(parent, conexao);
    case 3:
        return std::make_unique<TdmRel_Cronograma_GO>(parent, conexao);
    case 4:
        return std::make_unique<TdmRel_Analitico_Pag_GO>(parent, conexao);
    case 5:
        return std::make_unique<TdmRel_Comp_Desp_GO>(parent, conexao);
    case 6:
        return std::make_unique<TdmRel_Comp_Rec_GO>(parent, conexao);
    case 7:
        return std::make_unique<TdmRel_Balancete_GO>(parent, conexao);
    case 8:
        return std::make_unique<TdmRel_Listagem_Emp_GO>(parent, conexao);
    case 9:
        return std::make_unique<TdmRel_Restos_Pagar_GO>(parent, conexao);
    case 10:
        return std::make_unique<TDMRelDespRecExtra_GO>(parent, conexao);
    // Reached for a negative position or one above 10, so the caller must test the pointer before
    // using it.
    default:
        return nullptr;
    }
}
