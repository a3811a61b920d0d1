#pragma once
// The registry-data validator handed out by the main data module. Its checks arrive with the
// validation rules; the main data module creates it on first read through a registered factory.
#include <memory>

class IVerificacoesCadastro {
public:
    virtual ~IVerificacoesCadastro() = default;
};
