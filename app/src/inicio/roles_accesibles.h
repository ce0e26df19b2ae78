#pragma once

// Gives the home grid the roles a screen reader expects: the grid's viewport
// is a list named "Mis guiones" and every card one of its items. Installed
// once, by the first list made.
void instalarRolesInicio();
