#pragma once
// The result of one operation applied to each record of an array of records (delete these
// courses, modify these students): the count of successes, the records that failed and those that
// were cancelled, and the sub-result of every failed element. The whole operation stops at the
// first failure or goes on, as the caller asks.
//
//     Ref<TResultatOperationTableau> resultat = Creer<TResultatOperationTableau>(table);
//     for (uint32_t numero : numeros) {
//         try {
//             table->Supprimer(numero);
//             resultat->AjouterSucces();
//         } catch (const Exception& e) {
//             resultat->AjouterException(e, numero, true);
//         }
//     }
//     Ref<IResultat> final;
//     resultat->GetResultatFinal(final, OOT_ContinuerSiErreur);
//
// Written by the formatters, records travel as their identifiers, so the result stays valid in
// another process that holds the same base; reading finds the table through the serialisation
// context's object "BaseXi".

#include "foundation/errors/erreur.h"
#include "foundation/containers/liste.h"
#include "foundation/errors/resultat.h"

#include <cstdint>

namespace zv {

class TXiClientServeur_;

enum TypeOptionOperationTableau : uint8_t {
    OOT_AnnulerSiErreur,
    OOT_ContinuerSiErreur,
    OOT_ContinuerSiErreurRetourSucces,
};

class IResultatOperationTableau : public virtual IResultat {
public:
    static constexpr TGUID IID = Guid("{936599E3-72BD-4AD9-BECD-C4E00036497F}");
    virtual int32_t GetNombreSucces() = 0;
    virtual TypeListeCardinal GetElementsEnErreur() = 0;
    virtual TypeListeCardinal GetElementsAnnules() = 0;
    virtual int32_t GetNombreEchecs() = 0;
};

class IEditionResultatOperationTableau : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{FB5F824E-473C-45BC-8232-07B779DB1D13}");
    // AjouterResultatElement with the exception's result, or a TErreur with its message; true.
    virtual bool AjouterException(const Exception& AException, uint32_t AElement, bool AContinuer) = 0;
    // Records the outcome of element AElement (none: a success). A failure with AContinuer false
    // raises this result's exception. True for a success.
    virtual bool AjouterResultatElement(IResultat* AResultat, uint32_t AElement, bool AContinuer) = 0;
    // This result, when there is a sub-result or AOption is OOT_ContinuerSiErreurRetourSucces.
    virtual bool GetResultatFinal(Ref<IResultat>& AResultat, TypeOptionOperationTableau AOption) = 0;
    virtual void AjouterSucces() = 0;
    virtual void AjouterElementEnErreur(uint32_t AElement) = 0;
    virtual void AjouterElementAnnule(uint32_t AElement) = 0;
    virtual void AjouterResultat(IResultat* AResultat) = 0;
    // Records that no longer exist are written as identifier 0 instead of raising.
    virtual void SetAccepterArticlesAbsents(bool AValeur) = 0;
    virtual void SetTable(TXiClientServeur_* ATable) = 0;
};

class TResultatOperationTableau
    : public TImplemente<TResultat, IEditionResultatOperationTableau, IResultatOperationTableau> {
    ZV_CLASSE(TResultatOperationTableau, TResultat)
public:
    explicit TResultatOperationTableau(bool ALibererAZero = false) : TImplemente(ALibererAZero) {}
    explicit TResultatOperationTableau(TXiClientServeur_* ATable) : TImplemente(true), FTable(ATable) {}

    bool AjouterException(const Exception& AException, uint32_t AElement, bool AContinuer) override;
    bool AjouterResultatElement(IResultat* AResultat, uint32_t AElement, bool AContinuer) override;
    bool GetResultatFinal(Ref<IResultat>& AResultat, TypeOptionOperationTableau AOption) override;
    void AjouterSucces() override { ++FNombreSucces; }
    void AjouterElementEnErreur(uint32_t AElement) override { FElementsEnErreur.Append(AElement); }
    void AjouterElementAnnule(uint32_t AElement) override { FElementsAnnules.Append(AElement); }
    void AjouterResultat(IResultat* AResultat) override { TResultat::AjouterResultat(AResultat); }
    void SetAccepterArticlesAbsents(bool AValeur) override { FAccepterArticlesAbsents = AValeur; }
    void SetTable(TXiClientServeur_* ATable) override { FTable = ATable; }

    int32_t GetNombreSucces() override { return FNombreSucces; }
    TypeListeCardinal GetElementsEnErreur() override { return FElementsEnErreur; }
    TypeListeCardinal GetElementsAnnules() override { return FElementsAnnules; }
    int32_t GetNombreEchecs() override { return FElementsEnErreur.Count(); }

    // At least one element in error.
    bool EstErreur() override;
    // No success, at least one cancelled element, and every element in error cancelled too.
    bool EstAnnulation() override;

    TXiClientServeur_* GetTable() const noexcept { return FTable; }

    // After the sub-results: the table's class name, the count of successes, then the elements in
    // error and the cancelled elements, each as a count followed by the records' identifiers.
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

private:
    void EcrireElements(IFormatter* AFormateur, const TypeListeCardinal& AElements);
    void LireElements(IFormatter* AFormateur, TypeListeCardinal& AElements);

    int32_t FNombreSucces = 0;
    TypeListeCardinal FElementsEnErreur;
    TypeListeCardinal FElementsAnnules;
    TXiClientServeur_* FTable = nullptr; // not owned
    bool FAccepterArticlesAbsents = false;
};

} // namespace zv
