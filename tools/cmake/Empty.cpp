// Keeps every layer a real library while its folder is still empty.
