#include "records/database/resultatoperationtableau.h"

#include "foundation/arrays/customarray.h"
#include "records/database/basexi.h"
#include "records/database/xiclientserveur.h"

namespace zv {

bool TResultatOperationTableau::AjouterException(const Exception& AException, uint32_t AElement, bool AContinuer) {
    Ref<IResultat> resultat;
    if (auto* interface = dynamic_cast<IInterface*>(const_cast<Exception*>(&AException)))
        if (Ref<IExceptionAvecResultat> avecResultat = Supports<IExceptionAvecResultat>(interface))
            resultat = avecResultat->GetResultat();
    if (!resultat)
        resultat = Creer<TErreur>(AException.Message());
    AjouterResultatElement(resultat.get(), AElement, AContinuer);
    return true;
}

bool TResultatOperationTableau::AjouterResultatElement(IResultat* AResultat, uint32_t AElement, bool AContinuer) {
    if (!AResultat) {
        AjouterSucces();
        return true;
    }
    // Compared as objects: the same object answers the same IInterface.
    if (Supports<IInterface>(AResultat).get() != static_cast<IInterface*>(static_cast<IResultat*>(this)))
        AjouterResultat(AResultat);
    const bool annulation = AResultat->EstAnnulation();
    const bool erreur = AResultat->EstErreur();
    if (!erreur && !annulation) {
        AjouterSucces();
        return true;
    }
    if (annulation)
        AjouterElementAnnule(AElement);
    if (erreur) {
        AjouterElementEnErreur(AElement);
        if (!AContinuer)
            CreerException()->Raise();
    }
    return false;
}

bool TResultatOperationTableau::GetResultatFinal(Ref<IResultat>& AResultat, TypeOptionOperationTableau AOption) {
    if (AOption == OOT_ContinuerSiErreurRetourSucces || NombreResultats() > 0) {
        AResultat = static_cast<IResultat*>(this);
        return true;
    }
    AResultat = nullptr;
    return false;
}

bool TResultatOperationTableau::EstErreur() {
    return FElementsEnErreur.Count() > 0;
}

bool TResultatOperationTableau::EstAnnulation() {
    if (FNombreSucces > 0 || FElementsAnnules.Count() == 0)
        return false;
    for (uint32_t element : FElementsEnErreur)
        if (FElementsAnnules.IndexOf(element, 0) < 0)
            return false;
    return true;
}

void TResultatOperationTableau::EcrireElements(IFormatter* AFormateur, const TypeListeCardinal& AElements) {
    AFormateur->EcrireEntier(AElements.Count());
    for (uint32_t numero : AElements) {
        uint32_t ident = 0;
        if (FTable && FTable->Existe(numero))
            ident = FTable->IdentDepuisNumeroExistant(numero);
        else if (numero != 0 && !FAccepterArticlesAbsents)
            throw EExceptionArticleInexistant(FTable, numero);
        AFormateur->EcrireNaturel(ident);
    }
}

void TResultatOperationTableau::LireElements(IFormatter* AFormateur, TypeListeCardinal& AElements) {
    int32_t nombre = 0;
    AFormateur->LireEntier(nombre);
    if (nombre < 0)
        throw EReadError(QStringLiteral("Erreur de lecture du flux"));
    VerifierNombreALire(AFormateur, nombre);
    AElements.Clear();
    for (int32_t i = 0; i < nombre; ++i) {
        uint32_t ident = 0;
        AFormateur->LireNaturel(ident);
        uint32_t numero = 0;
        if (ident != 0) {
            if (!FTable)
                throw EExceptionArticleInexistant(nullptr, ident);
            numero = FTable->NumeroDepuisIdentExistant(ident);
        }
        AElements.Append(numero);
    }
}

void TResultatOperationTableau::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TResultat::Serialiser(AFormateur, AFormat);
    AFormateur->EcrireChaine(FTable ? FTable->ClassName() : QString());
    AFormateur->EcrireEntier(FNombreSucces);
    EcrireElements(AFormateur, FElementsEnErreur);
    EcrireElements(AFormateur, FElementsAnnules);
}

void TResultatOperationTableau::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TResultat::Deserialiser(AFormateur, AFormat);
    QString nomTable;
    AFormateur->LireChaine(nomTable);
    FTable = nullptr;
    if (!nomTable.isEmpty())
        if (Ref<IContexteSerialisation> contexte = AFormateur->GetContexte())
            if (auto* base = dynamic_cast<TBaseXi*>(contexte->GetObjetNomme(QStringLiteral("BaseXi"))))
                FTable = base->GetTableDeNomClasse(nomTable);
    AFormateur->LireEntier(FNombreSucces);
    LireElements(AFormateur, FElementsEnErreur);
    LireElements(AFormateur, FElementsAnnules);
}

} // namespace zv
