#include "validation/RegrasCadastro.h"

#include "platform/ValueText.h"

int TRegrasCadastro::Exercicio() const {
    return StrToInt(m_e.Mexer);
}

bool TRegrasCadastro::Verifica_EntidadeEspecial() const {
    // An empty setting makes no entity special, also one whose CNPJ is not stored.
    if (m_e.CNPJEntidadeEspecial.isEmpty() || m_e.CGC != m_e.CNPJEntidadeEspecial)
        return false;
    return Exercicio() <= 2017;
}
