#pragma once
// Test helper (header only; tests include it, the program never): changes of a table published
// the way the stored tables of a base with commands publish theirs, before a change with the
// record's data, after it with its number (none after a deletion).

#include "records/database/publisherbasexi.h"
#include "records/database/xiclientserveur.h"

#include <cstdint>

namespace zv::test {

template <class T>
uint32_t AjouterPublie(TPublisherBaseXi& APublisher, TXiClientServeur<T>& ATable, T AArticle) {
    // A subscriber may complete the record about to be stored.
    APublisher.NotifierTable(&ATable, TypeOperation::cNotifAvantCreation, &AArticle, 0);
    const uint32_t numero = ATable.Ajouter(AArticle);
    APublisher.NotifierTable(&ATable, TypeOperation::cNotifApresCreation, nullptr, numero);
    return numero;
}
template <class T>
bool ModifierPublie(TPublisherBaseXi& APublisher, TXiClientServeur<T>& ATable, uint32_t ANumero, T AArticle) {
    APublisher.NotifierTable(&ATable, TypeOperation::cNotifAvantModification, &AArticle, 0);
    const bool fait = ATable.Modifier(ANumero, &AArticle);
    APublisher.NotifierTable(&ATable, TypeOperation::cNotifApresModification, nullptr, ANumero);
    return fait;
}
template <class T>
bool SupprimerPublie(TPublisherBaseXi& APublisher, TXiClientServeur<T>& ATable, uint32_t ANumero) {
    APublisher.NotifierTable(&ATable, TypeOperation::cNotifAvantSuppression,
                             const_cast<void*>(ATable.DonneesDeNumero(ANumero)), 0);
    const bool fait = ATable.Supprimer(ANumero);
    APublisher.NotifierTable(&ATable, TypeOperation::cNotifApresSuppression, nullptr, 0);
    return fait;
}

} // namespace zv::test
