/*
 * Turns a year into a newly built generator behind the IDmGeracao interface. The range check comes
 * first, then a switch picks the concrete class, and Entrega wraps the object with a deleter that
 * depends on whether an owner was given.
 */
#include "generation/fabrica/DmGeracaoFactory.h"

#include "generation/year2018/DmArqs_2018.h"
#include "generation/year2019/DmArqs_2019.h"
#include "generation/year2020/DmArqs_2020.h"
#include "generation/year2021/DmArqs_2021.h"
#include "generation/year2022/DmArqs_2022.h"
#include "generation/year2023/DmArqs_2023.h"
#include "generation/year2024/DmArqs_2024.h"
#include "generation/year2025/DmArqs_2025.h"
#include "generation/year2026/DmArqs_2026.h"
#include "platform/Errors.h"

#include <QPointer>

namespace {

// The caller's last reference frees the generator; an owner only parents it meanwhile (and when the
// owner goes first, the generator went with it and is not freed twice).
template <class T> std::shared_ptr<IDmGeracao> Entrega(T *gerador, QObject *owner) {
    // QPointer turns null when the QObject is destroyed, so after the owner has deleted the
    // generator this deletes null, which does nothing. The deleter ignores its own argument
    // because that raw pointer would dangle by then.
    if (owner)
        return std::shared_ptr<IDmGeracao>(gerador, [vivo = QPointer<T>(gerador)](IDmGeracao *) { delete vivo.data(); });
    return std::shared_ptr<IDmGeracao>(gerador);
}

} // namespace

// Both bounds are inclusive and must move together with the switch cases and the years written in
// the refusal text below.
bool TDmGeracaoFactory::TemGerador(int Exercicio) {
    return Exercicio >= 2018 && Exercicio <= 2026;
}

std::shared_ptr<IDmGeracao> TDmGeracaoFactory::GetInstanciaDmGeracao(int Exercicio, QObject *Owner,
                                                                     const TContextoGeracao &Contexto) {
    if (!TemGerador(Exercicio))
        throw EZuvError(
            QStringLiteral("Não há gerador de arquivos para o exercício %1.\rA geração de arquivos "
                           "atende os exercícios de 2018 a 2026.")
                .arg(Exercicio));
    switch (Exercicio) {
    case 2026:
        // Owner goes to the constructor and again to Entrega, which chooses the deleter by it, so
        // both must get the same pointer.
        return Entrega(new TDmArqs_2026(Contexto, Owner), Owner);
    case 2025:
        return Entrega(new TDmArqs_2025(Contexto, Owner), Owner);
    case 2024:
        return Entrega(new TDmArqs_2024(Contexto, Owner), Owner);
    case 2023:
        return Entrega(new TDmArqs_2023(Contexto, Owner), Owner);
    case 2022:
        return Entrega(new TDmArqs_2022(Contexto, Owner), Owner);
    case 2021:
        return Entrega(new TDmArqs_2021(Contexto, Owner), Owner);
    case 2020:
        return Entrega(new TDmArqs_2020(Contexto, Owner), Owner);
    case 2019:
        return Entrega(new TDmArqs_2019(Contexto, Owner), Owner);
    case 2018:
        return Entrega(new TDMArqs_2018(Contexto, Owner), Owner);
    // Reached only when TemGerador accepts a year that has no case, such as 2027 after raising the
    // upper bound alone.
    default:
        throw EZuvError(
            QStringLiteral("O gerador de arquivos do exercício %1 ainda não está disponível nesta "
                           "versão do sistema.")
                .arg(Exercicio));
    }
}
