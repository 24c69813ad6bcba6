// The shared library is the run folder linked whole, with every symbol but
// VUDIDU hidden by doran.map; this unit only gives the target a source.
